// The records of the bench: placed parts, wires, motors, bells, the diagram's
// post usages.
#pragma once

#include <cstdint>
#include <string>

#include "model/table.hpp"

namespace tess {

// One part on the bench. The first eighteen fields are saved with the
// experiment; the last four are the solver's results.
struct ComponentRecord {
    std::string id;
    std::string label;
    int32_t labelIsAscii = 0;
    std::string kind;
    int32_t state = 0;
    int32_t polarity = 0;
    int32_t x = 0;
    int32_t y = 0;
    double voltage = 0;
    double resistance = 0;
    double ratedCurrent = 0;
    double ratedVoltage = 0;
    double ratedPower = 0;
    int32_t valuesHidden = 0;
    int32_t probe1X = 0;
    int32_t probe1Y = 0;
    int32_t probe2X = 0;
    int32_t probe2Y = 0;
    double currentReading = 0;
    double voltageReading = 0;
    double resistanceReading = 0;
    int32_t energised = 0;

    bool operator==(const ComponentRecord&) const = default;
};

struct WirePoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const WirePoint&) const = default;
};

// A wire from endA to endB ("" for a free end); a probe contact has no points
// and colour 0.
struct WireRecord {
    std::string endA;
    std::string endB;
    Table<WirePoint> points{"wire points"};
    int32_t colour = 0;  // COLORREF 0x00BBGGRR

    bool operator==(const WireRecord& o) const {
        return endA == o.endA && endB == o.endB && points == o.points && colour == o.colour;
    }
};

struct MotorRecord {
    std::string id;
    int32_t x = 0;
    int32_t y = 0;
    int32_t direction = 0;  // 1 turns the frames up, 0 down
    int32_t frame = 1;      // 1 to 4
    int32_t period = 0;     // ticks per frame: 0 stopped, 6 slow, 3 medium, 1 fast
    int32_t tick = 0;
    bool operator==(const MotorRecord&) const = default;
};

struct BellRecord {
    std::string id;
    int32_t ringing = 0;
    bool operator==(const BellRecord&) const = default;
};

// How the diagram uses the three posts of a rheostat or double-throw switch.
struct PostUsageRecord {
    std::string partId;
    int32_t usageMode = 0;
    int32_t leftIsFirstEnd = 0;
    int32_t leftIsSecondEnd = 0;
    bool operator==(const PostUsageRecord&) const = default;
};

}  // namespace tess
