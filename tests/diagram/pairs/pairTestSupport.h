#pragma once
// Node lists and tables of virtual elements written the way circuits are described:
// "{变阻器1◎, 变阻器2◎}, {变阻器1○, 电阻1∧}" and records by number with their sizes.
#include "netlist/netlist.h"

#include <string>
#include <string_view>
#include <vector>

inline NodeList parseNodes(std::string_view text) {
    NodeList nodes;
    std::size_t pos = 0;
    while ((pos = text.find('{', pos)) != std::string_view::npos) {
        const std::size_t end = text.find('}', pos);
        std::string_view inner = text.substr(pos + 1, end - pos - 1);
        Node node;
        while (!inner.empty()) {
            std::size_t comma = inner.find(',');
            std::string_view entry = inner.substr(0, comma);
            while (!entry.empty() && entry.front() == ' ')
                entry.remove_prefix(1);
            while (!entry.empty() && entry.back() == ' ')
                entry.remove_suffix(1);
            if (!entry.empty()) node.emplace_back(entry);
            inner = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
        }
        nodes.push_back(std::move(node));
        pos = end + 1;
    }
    return nodes;
}

struct SizedRecord {
    int number;
    double width, height;
};

// A table of `count` records, numbered as their ids say (record 1 is the virtual power supply);
// unnamed records measure 1.0 by 1.0.
inline VirtualElementTable makeTable(int count, const std::vector<SizedRecord>& sized = {}) {
    VirtualElementTable table;
    for (int n = 1; n <= count; ++n) {
        VirtualElement record;
        record.id = n == 1 ? std::string(kVirtualPowerId) : std::string(kVirtualPrefix) + std::to_string(n);
        record.marker = "-";
        for (const auto& s : sized)
            if (s.number == n) record.width = s.width, record.height = s.height;
        table.append(record);
    }
    return table;
}
