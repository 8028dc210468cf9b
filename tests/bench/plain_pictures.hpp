// Plain pictures for the bench's picture slots: every slot a solid colour of
// its own at the slot's size, so that a drawing shows which picture lies on
// top at every pixel. Neither black (the labels) nor white (transparent).
#pragma once

#include <utility>
#include <vector>

#include "bench/bench.hpp"
#include "ui/ui.hpp"

namespace tess::testing {

// The colour of componentImages slot 1 to 56.
inline ui::Colour slotColour(int slot) { return ui::rgb(60 + slot * 3, 220 - slot * 2, 40 + slot); }

inline ui::Picture plainPicture(int width, int height, ui::Colour colour) {
    ui::Canvas canvas(width, height);
    canvas.setBackgroundColour(colour);
    return canvas.toPicture();
}

// Fills every picture slot the bench draws from, each slot at the size of
// the picture the program carries for it. Leaves the lead paths and the kind
// names as the carried loading left them: call initGlobals afterwards.
inline void loadPlainPictures() {
    static const std::vector<std::pair<int, int>> sizes = [] {
        onMainWindowFirstActivated();
        std::vector<std::pair<int, int>> carried;
        for (const ui::Picture& p : componentImages) carried.emplace_back(p.width(), p.height());
        return carried;
    }();
    componentImages.reset(static_cast<long>(sizes.size()));
    for (long slot = 1; slot <= componentImages.size(); ++slot) {
        const auto [width, height] = sizes[static_cast<size_t>(slot - 1)];
        componentImages[slot] = plainPicture(width, height, slotColour(static_cast<int>(slot)));
    }
    fireImage = plainPicture(35, 57, ui::rgb(250, 150, 0));
    for (ui::Picture& p : benchSwitchImages) p = plainPicture(65, 64, ui::rgb(90, 90, 90));
    for (ui::Picture& p : benchScrewImages) p = plainPicture(17, 16, ui::rgb(120, 120, 120));
    benchMultimeterImages[1] = plainPicture(81, 81, ui::rgb(30, 30, 30));
    benchMultimeterImages[2] = plainPicture(81, 81, ui::rgb(200, 30, 30));
}

}  // namespace tess::testing
