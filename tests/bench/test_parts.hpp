// Parts made on the spot for the drawing tests, outside any bench.
#pragma once

#include "model/records.hpp"

namespace tess::testing {

// Makes parts standing at (x, y): with `constexpr PartMaker part{40, 90};`,
// part("电灯", 3) is a lamp in state 3 there, energised unless told otherwise.
struct PartMaker {
    int x = 0;
    int y = 0;

    ComponentRecord operator()(const char* kind, int state, int polarity = 0, double voltage = 0,
                               int energised = 1) const {
        ComponentRecord p;
        p.id = kind;
        p.kind = kind;
        p.state = state;
        p.polarity = polarity;
        p.voltage = voltage;
        p.energised = energised;
        p.x = x;
        p.y = y;
        return p;
    }
};

}  // namespace tess::testing
