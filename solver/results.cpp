// From results to what the bench shows: powered parts, lamp levels, ringing
// bells, turning motors and the readings of the ordinary meters.
#include <cmath>

#include "model/globals.hpp"
#include "solver/solver.hpp"

namespace tess {

namespace {

// d does not exceed x, within the tolerance.
bool withinLimit(double d, double x) { return d - x <= REAL_TOLERANCE; }

bool isIdeal(const ComponentRecord& part) { return containsText(part.id, "理想"); }
bool isOrdinaryAmmeter(const ComponentRecord& part) {
    return (part.kind == "单流计" || part.kind == "单流表" || part.kind == "双流表") && !isIdeal(part);
}
bool isOrdinaryVoltmeter(const ComponentRecord& part) {
    return (part.kind == "单压表" || part.kind == "双压表") && !isIdeal(part);
}

// What a part shows at these terminal potentials (0 and 0 for a part at rest).
void showOnPart(ComponentRecord& part, double uFirst, double uSecond, double current) {
    // Only the first branch whose kind matches applies, so a part shows one thing.
    if (part.kind == "电灯") {
        part.state = lampLevel(part.ratedVoltage, uFirst, uSecond, part.state);
    } else if (part.kind == "电铃") {
        updateBellRinging(part.id, part.ratedVoltage, uFirst, uSecond);
    } else if (part.kind == "电动机") {
        updateMotorTurning(part.id, part.x, part.y, part.ratedVoltage, uFirst, uSecond);
    } else if (isOrdinaryAmmeter(part)) {
        // The reading is signed: positive for current from the "∧" to the "∨" terminal.
        part.currentReading = current;
    } else if (isOrdinaryVoltmeter(part)) {
        part.voltageReading = uFirst - uSecond;
    }
}

}  // namespace

int lampLevel(double ratedVoltage, double firstEndPotential, double secondEndPotential, int state) {
    // A burnt lamp stays burnt whatever the voltage.
    if (state == 5) return 5;
    double d = std::fabs(firstEndPotential - secondEndPotential);
    // Example at 6 V rated: 3 V passes the 1.5 V test only within tolerance, fails, then meets the
    // 3 V limit, giving level 1; above 7.2 V it is level 5.
    if (withinLimit(d, ratedVoltage / 4)) return 0;
    if (withinLimit(d, ratedVoltage / 2)) return 1;
    if (withinLimit(d, (ratedVoltage / 4) * 3)) return 2;
    if (withinLimit(d, 1.1 * ratedVoltage)) return 3;
    if (withinLimit(d, 1.2 * ratedVoltage)) return 4;
    return 5;
}

void updateBellRinging(const std::string& id, double ratedVoltage, double firstEndPotential,
                       double secondEndPotential) {
    for (BellRecord& bell : bellList) {
        if (bell.id != id) continue;
        double d = std::fabs(firstEndPotential - secondEndPotential);
        // With 9 V rated it rings from 6 V, the tolerance letting exactly two thirds ring.
        bell.ringing = d - (ratedVoltage / 3) * 2 >= -REAL_TOLERANCE ? 1 : 0;
        return;
    }
}

void updateMotorTurning(const std::string& id, int x, int y, double ratedVoltage,
                        double firstEndPotential, double secondEndPotential) {
    for (MotorRecord& motor : motorList) {
        if (motor.id != id) continue;
        motor.tick = 0;
        motor.x = x;
        motor.y = y;
        double u = firstEndPotential - secondEndPotential;
        double d = std::fabs(u);
        // Direction is 1 only when the "∧" terminal is higher; a reversed or zero voltage gives 0.
        motor.direction = u > REAL_TOLERANCE ? 1 : 0;
        if (d <= REAL_TOLERANCE) motor.period = 0;
        else if (withinLimit(d, ratedVoltage / 3)) motor.period = 6;
        else if (withinLimit(d, (ratedVoltage / 3) * 2)) motor.period = 3;
        else motor.period = 1;
        return;
    }
}

// An empty list returns before anything is touched, so every part keeps what it last showed rather
// than being put to rest.
void applyResults(const ElementResults& elementResults) {
    if (elementResults.empty()) return;
    for (const ElementResult& result : elementResults) {
        for (ComponentRecord& part : componentTable) {
            if (part.id != result.partName) continue;
            // Every part whose id matches is marked and shown; when several results name one part,
            // the last one decides what it shows.
            part.energised = 1;
            showOnPart(part, result.firstEndPotential, result.secondEndPotential, result.current);
        }
    }
    // Parts not energised are shown at 0 and 0: a lamp goes dark unless burnt, a bell stops, a
    // motor gets period 0 and an ordinary meter reads 0.
    for (ComponentRecord& part : componentTable)
        if (part.energised != 1) showOnPart(part, 0, 0, 0);
}

}  // namespace tess
