// Plain pictures for the bench's picture slots: every slot a solid colour of
// its own at the slot's size, so that a drawing shows which picture lies on
// top at every pixel. Neither black (the labels) nor white (transparent).
#pragma once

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

// Fills every picture slot the bench draws from.
inline void loadPlainPictures() {
    static const int sizes[56][2] = {
        {75, 110},  {75, 110},  {153, 80},  {153, 80},  {153, 113}, {153, 113}, {153, 113}, {153, 113},
        {153, 113}, {153, 113}, {119, 24},  {208, 73},  {33, 32},   {165, 118}, {165, 118}, {165, 118},
        {165, 118}, {177, 165}, {177, 165}, {177, 165}, {177, 165}, {177, 165}, {72, 34},   {144, 34},
        {216, 34},  {288, 34},  {72, 34},   {144, 34},  {216, 34},  {288, 34},  {175, 112}, {140, 251},
        {206, 80},  {206, 80},  {206, 80},  {206, 80},  {154, 121}, {100, 158}, {100, 158}, {100, 158},
        {100, 158}, {100, 158}, {100, 158}, {100, 158}, {100, 158}, {100, 158}, {100, 158}, {100, 158},
        {100, 158}, {220, 220}, {220, 220}, {220, 220}, {220, 220}, {220, 220}, {220, 220}, {140, 75},
    };
    componentImages.reset(56);
    for (int slot = 1; slot <= 56; ++slot)
        componentImages[slot] = plainPicture(sizes[slot - 1][0], sizes[slot - 1][1], slotColour(slot));
    fireImage = plainPicture(35, 57, ui::rgb(250, 150, 0));
    benchSwitchImages.reset(20);
    for (ui::Picture& p : benchSwitchImages) p = plainPicture(65, 64, ui::rgb(90, 90, 90));
    benchScrewImages.reset(10);
    for (ui::Picture& p : benchScrewImages) p = plainPicture(17, 16, ui::rgb(120, 120, 120));
    benchMultimeterImages.reset(2);
    benchMultimeterImages[1] = plainPicture(81, 81, ui::rgb(30, 30, 30));
    benchMultimeterImages[2] = plainPicture(81, 81, ui::rgb(200, 30, 30));
}

}  // namespace tess::testing
