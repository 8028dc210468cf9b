// Helpers of the layout tests: listings put together from pieces, and a
// check of one item's layout against its listing.
#pragma once

#include <string>
#include <vector>

#include "tests/diagram/drawing/drawing_fixture.hpp"
#include "tests/diagram/drawing/layout_oracle.hpp"

namespace tess::testing {

inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Every "{name}" in the lines replaced by its text.
inline std::vector<std::string> filled(std::vector<std::string> lines,
                                       std::initializer_list<std::pair<std::string, std::string>> values) {
    for (std::string& line : lines)
        for (const auto& [name, text] : values) line = replaceAll(line, "{" + name + "}", text);
    return lines;
}

class LayoutTest : public DrawingTest {
protected:
    // Records one level of item's layout and checks it against the listing.
    void check(const std::string& item, int32_t x, int32_t y, double w, double h,
               const std::vector<std::string>& listing, int32_t postLeadDown = 0,
               const std::string& side = "") {
        SCOPED_TRACE(gbkToUtf8(item + " pld " + std::to_string(postLeadDown) + " side " + side));
        expectLayout(recordLayout(item, table, x, y, w, h, 0, postLeadDown, side),
                     valuesOf(item, table, x, y, w, h), listing);
    }
    // The same for a record drawn at (30, 40), stretched a little past its
    // cells so that the units are not whole.
    void checkStretched(const std::string& item, const std::vector<std::string>& listing,
                        int32_t postLeadDown = 0, const std::string& side = "") {
        const DiagramFrame f = makeDiagramFrame(item, table, 0, 0, 1, 1, 0, 0, "");
        check(item, 30, 40, f.widthCells * 96 + 7, f.heightCells * 56 + 5, listing, postLeadDown, side);
    }
};

}  // namespace tess::testing
