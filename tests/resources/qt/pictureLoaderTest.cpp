#include "resources/qt/pictureLoader.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/pictureCatalog.h"
#include "platform/qt/pictureTables.h"
#include "resources/pictureSources.h"

#include "support/kindPrinting.h"
#include <QColor>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string_view kAllTables[] = {kComponentTable,
                                       kDialFaceTable,
                                       kDialScrewTable,
                                       kScrewdriverTable,
                                       kMultimeterFaceTable,
                                       kMultimeterSelectorTable,
                                       kMultimeterScrewTable,
                                       kResistanceBoxFaceTable,
                                       kResistanceBoxKnobTable,
                                       kIconTable,
                                       kCursorTable};

int opaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 200;
    return n;
}

// Brightness of a picture pixel (picture coordinates, whatever the image's ratio).
int lightness(const QImage& image, double x, double y) {
    const qreal r = image.devicePixelRatio();
    const QColor c = image.pixelColor(qRound(x * r), qRound(y * r));
    return c.alpha() < 128 ? -1 : c.lightness();
}

std::size_t pixelHash(const QImage& image) {
    std::size_t h = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            h = h * 1000003u + image.pixel(x, y);
    return h;
}

} // namespace

TEST(PictureLoader, EveryTableEntryLoadsAtItsSizeAtRatioOneAndTwo) {
    for (qreal scale : {1.0, 2.0}) {
        for (auto table : kAllTables) {
            SCOPED_TRACE(std::string(table) + " at ratio " + std::to_string(scale));
            ASSERT_TRUE(loadPictureTable(table, scale));
            const auto sources = pictureSourcesOf(table);
            ASSERT_FALSE(sources.empty());
            ASSERT_EQ(pictureTableSize(std::string(table)), static_cast<int>(sources.size()));
            for (std::size_t i = 0; i < sources.size(); ++i) {
                const PictureSource& s = *sources[i];
                EXPECT_EQ(s.number, static_cast<int>(i) + 1); // numbered 1..count without gaps
                const QImage& image = pictureFromTable(std::string(table), s.number);
                EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(s.width, s.height)) << s.number;
                EXPECT_EQ(image.width(), qRound(s.width * scale)) << s.number;
                // Something was drawn: a missing or broken drawing leaves the picture empty.
                EXPECT_GT(opaquePixels(image), s.width * s.height * scale * scale / 50) << s.number;
            }
        }
    }
    loadPictureTable(kComponentTable, 1.0);
}

TEST(PictureLoader, ComponentPicturesHaveTheSizesOfTheirHitBoxes) {
    ASSERT_TRUE(loadPictureTable(kComponentTable, 1.0));
    EXPECT_EQ(pictureTableSize(std::string(kComponentTable)), pic::kComponentCount);
    for (const auto& g : allKindGeometry()) {
        ComponentRecord c;
        c.kind = g.kind;
        c.state1 = g.variant >= 0 ? g.variant : 0;
        c.state2 = g.polarity > 0 ? 1 : 0;
        const QImage& image = pictureFromTable(std::string(kComponentTable), componentPicture(c));
        EXPECT_EQ(image.size(), QSize(g.width, g.height)) << g.kind << " variant " << g.variant;
    }
}

TEST(PictureLoader, TurnedFramesPointWhereTheirNumbersSay) {
    ASSERT_TRUE(loadPictureTable(kMultimeterSelectorTable, 1.0));
    const std::string sel(kMultimeterSelectorTable);
    // The pointer is a light mark near the knob's rim: up at position 1, right at 6, down at 11.
    EXPECT_GT(lightness(pictureFromTable(sel, 1), 93, 93 - 80), 180);
    EXPECT_LT(lightness(pictureFromTable(sel, 1), 93 + 80, 93), 120);
    EXPECT_GT(lightness(pictureFromTable(sel, 6), 93 + 80, 93), 180);
    EXPECT_GT(lightness(pictureFromTable(sel, 11), 93, 93 + 80), 180);

    // Knob picture k has digit k - 1 at the bottom: the pictures differ there, and the opaque
    // corners are the face's panel colour.
    ASSERT_TRUE(loadPictureTable(kResistanceBoxKnobTable, 1.0));
    const std::string knob(kResistanceBoxKnobTable);
    std::set<std::size_t> bottoms;
    for (int k = 1; k <= 10; ++k) {
        const QImage& image = pictureFromTable(knob, k);
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 255);
        bottoms.insert(pixelHash(image.copy(40, 78, 18, 18)));
    }
    EXPECT_EQ(bottoms.size(), 10u);

    // The motor's four frames all differ: the armature turns.
    ASSERT_TRUE(loadPictureTable(kComponentTable, 1.0));
    std::set<std::size_t> frames;
    for (int f = pic::kMotorFirstFrame; f <= pic::kMotorLastFrame; ++f)
        frames.insert(pixelHash(pictureFromTable(std::string(kComponentTable), f)));
    EXPECT_EQ(frames.size(), 4u);
    // The armature has three arms and the four frames turn it by a third of a turn: every arm
    // carries the same mark, or a mark on one arm would jump back at every round.
    const QImage& first = pictureFromTable(std::string(kComponentTable), pic::kMotorFirstFrame);
    for (auto [x, y] : {std::pair{82.0, 31.0}, {96.72, 56.5}, {67.28, 56.5}})
        EXPECT_GT(lightness(first, x, y), 200) << x << ", " << y;
}

TEST(PictureLoader, WindowTablesAreReleasedWhenTheirWindowCloses) {
    ASSERT_TRUE(loadMultimeterWindowPictures(1.0));
    ASSERT_TRUE(loadResistanceBoxPictures(1.0));
    EXPECT_EQ(pictureTableSize(std::string(kMultimeterSelectorTable)), 20);
    EXPECT_EQ(pictureTableSize(std::string(kResistanceBoxKnobTable)), 10);
    releaseMultimeterWindowPictures();
    releaseResistanceBoxPictures();
    EXPECT_EQ(pictureTableSize(std::string(kMultimeterFaceTable)), 0);
    EXPECT_EQ(pictureTableSize(std::string(kResistanceBoxKnobTable)), 0);
}
