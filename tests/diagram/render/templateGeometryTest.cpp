// Every template, drawn at its natural size, must meet its members: no line may end in the
// air, and a template whose ∨ branch is written out must join the same terminals as its ∧
// branch. Member sizes vary so that each max and each guarded line takes both ways.
#include "templateFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

bool isThreeTerminalTemplate(const std::string& marker) {
    TemplateEntry e = findTemplate(marker);
    return (e.rows && e.rows->byLayout) || marker == "≡";
}

std::vector<std::vector<MemberSize>> sizeProfiles(int count) {
    std::vector<std::vector<MemberSize>> profiles;
    profiles.emplace_back(static_cast<std::size_t>(count));
    std::mt19937 random(20261212);
    const double widths[] = {1, 1.25, 1.5, 2, 2.5, 3};
    const double heights[] = {1, 1.125, 1.25, 2, 3};
    for (int p = 0; p < 24; ++p) {
        std::vector<MemberSize> sizes;
        for (int i = 0; i < count; ++i)
            sizes.push_back({widths[random() % 6], heights[random() % 5]});
        profiles.push_back(sizes);
    }
    return profiles;
}

struct Variant {
    std::string entry;
    int stubDown;
    std::string side;
};

std::vector<Variant> variantsOf(const std::string& marker) {
    if (isThreeTerminalTemplate(marker))
        return {{"○", 0, "左"}, {"○", 0, "右"}, {"○", 1, "左"}, {"○", 1, "右"}};
    return {{"∧", 0, ""}, {"∨", 0, ""}};
}

} // namespace

TEST(TemplateGeometry, EveryLineEndMeetsAMemberTerminalOrAnotherLine) {
    for (const std::string& marker : templateMarkers()) {
        int count = expectedMembers(marker);
        for (const auto& sizes : sizeProfiles(count)) {
            for (const Variant& v : variantsOf(marker)) {
                TemplateDrawing d;
                ASSERT_TRUE(drawTemplate(marker, sizes, v.entry, v.stubDown, v.side, 128, d)) << marker;
                auto loose = looseLineEnds(d, isThreeTerminalTemplate(marker));
                std::string sizesText;
                for (auto& s : sizes)
                    sizesText += std::to_string(s.w) + "x" + std::to_string(s.h) + " ";
                EXPECT_TRUE(loose.empty()) << marker << " entry " << v.entry << " " << v.stubDown << v.side
                                           << " sizes " << sizesText << " loose end at " << loose.front();
            }
        }
    }
}

TEST(TemplateGeometry, BothEntriesJoinTheSameTerminals) {
    for (const std::string& marker : templateMarkers()) {
        // The supply and the shorted-element wrap draw the same whatever the entry.
        if (isThreeTerminalTemplate(marker) || marker == "*" || marker == "@") continue;
        int count = expectedMembers(marker);
        for (const auto& sizes : sizeProfiles(count)) {
            TemplateDrawing up, down;
            drawTemplate(marker, sizes, "∧", 0, "", 128, up);
            drawTemplate(marker, sizes, "∨", 0, "", 128, down);
            EXPECT_EQ(drawnNets(up, false), drawnNets(down, false)) << marker;
        }
    }
}
