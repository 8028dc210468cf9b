/*
 * Routes each leaf symbol through a replaceable drawer. PartSymbolScope installs one for its
 * lifetime and puts back the drawer it replaced when destroyed. With none installed,
 * drawPartSymbol draws.
 */
#include <utility>

#include "diagram/drawing/drawing.hpp"

namespace tess {

namespace {
PartSymbolDrawer installedDrawer;
}

PartSymbolScope::PartSymbolScope(PartSymbolDrawer drawer) : previous_(std::move(installedDrawer)) {
    installedDrawer = std::move(drawer);
}

PartSymbolScope::~PartSymbolScope() { installedDrawer = std::move(previous_); }

void drawLeafSymbol(const std::string& item, int32_t cx, int32_t cy, int32_t postLeadDown,
                    const std::string& side) {
    if (installedDrawer)
        installedDrawer(item, cx, cy, postLeadDown, side);
    else
        drawPartSymbol(item, cx, cy, postLeadDown, side);
}

std::string mirrorSide(const std::string& side) {
    if (side == "左") return "右";
    if (side == "右") return "左";
    // Any other word, the empty one included, mirrors to an empty string.
    return "";
}

}  // namespace tess
