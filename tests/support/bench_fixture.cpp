/*
 * Turns a text description into bench globals. Each line is split into words; wire and free lines
 * append to wireTable or freeWireTable, and any other line places a part with placeComponent and
 * then applies its key=value words through setField. Word lists index from 1, so w[1] is the first
 * word. After the fields are applied, fixups run in order: the ASCII label flag, the cell voltage,
 * the copy into the source globals, and the motor coordinates.
 */
#include "tests/support/bench_fixture.hpp"

#include <cstdlib>

#include "model/model.hpp"

namespace tess::testing {

namespace {

// Drops the empty pieces left by runs of spaces and by indentation.
TextList words(const std::string& line) {
    TextList out("words");
    for (const std::string& w : splitText(line, ' '))
        if (!w.empty()) out.append(w);
    return out;
}

void setField(ComponentRecord& part, const std::string& key, const std::string& value) {
    // strtol and strtod give 0 for text that is not a number; the integer is then narrowed to
    // int32_t.
    auto integer = [&] { return static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10)); };
    auto real = [&] { return std::strtod(value.c_str(), nullptr); };
    if (key == "state") part.state = integer();
    else if (key == "polarity") part.polarity = integer();
    else if (key == "x") part.x = integer();
    else if (key == "y") part.y = integer();
    else if (key == "voltage") part.voltage = real();
    else if (key == "resistance") part.resistance = real();
    else if (key == "ratedCurrent") part.ratedCurrent = real();
    else if (key == "ratedVoltage") part.ratedVoltage = real();
    else if (key == "ratedPower") part.ratedPower = real();
    else if (key == "valuesHidden") part.valuesHidden = integer();
    else if (key == "probe1X") part.probe1X = integer();
    else if (key == "probe1Y") part.probe1Y = integer();
    else if (key == "probe2X") part.probe2X = integer();
    else if (key == "probe2Y") part.probe2Y = integer();
    else if (key == "label") part.label = value;
    else ADD_FAILURE() << "unknown field " << gbkToUtf8(key);
}

void renameEverywhere(const std::string& from, const std::string& to) {
    for (MotorRecord& m : motorList)
        if (m.id == from) m.id = to;
    for (BellRecord& b : bellList)
        if (b.id == from) b.id = to;
}

}  // namespace

void buildBench(const std::string& description) {
    initGlobals();
    fillKindNameTable();
    int placed = 0;
    for (const std::string& rawLine : splitText(description, '\n')) {
        TextList w = words(rawLine);
        if (w.empty() || startsWith(w[1], "#")) continue;
        if (w[1] == "wire" || w[1] == "free") {
            WireRecord wire;
            // A free line with one end leaves endB empty; a wire line missing an end is reported
            // but still appended.
            wire.endA = w.size() >= 2 ? w[2] : "";
            wire.endB = w.size() >= 3 ? w[3] : "";
            if (w[1] == "wire") {
                if (wire.endA.empty() || wire.endB.empty()) ADD_FAILURE() << "a wire needs two ends";
                wireTable.append(wire);
            } else {
                freeWireTable.append(wire);
            }
            continue;
        }
        ++placed;
        // placed counts every part line, even one that fails to place, so positions run in rows of
        // ten, 120 apart: the first part lands at (140, 20) and the tenth at (20, 140).
        long index = placeComponent(w[1], 20 + 120 * (placed % 10), 20 + 120 * (placed / 10));
        if (index == 0) {
            ADD_FAILURE() << "cannot place " << gbkToUtf8(w[1]);
            continue;
        }
        ComponentRecord& part = componentTable[index];
        bool voltageGiven = false;
        for (long i = 2; i <= w.size(); ++i) {
            // findText gives a 1-based position, or 0 when absent. For state=14 it is 6, so the
            // key is substr(0, 5) and the value substr(6).
            long eq = findText(w[i], "=");
            if (eq == 0) {
                ADD_FAILURE() << "expected key=value, got " << gbkToUtf8(w[i]);
                continue;
            }
            std::string key = w[i].substr(0, eq - 1), value = w[i].substr(eq);
            voltageGiven = voltageGiven || key == "voltage";
            if (key == "id") {
                // renameEverywhere matches on the old id, so it must run before part.id changes.
                renameEverywhere(part.id, value);
                part.id = value;
            } else {
                setField(part, key, value);
            }
        }
        // Computed after all the fields, so a label word anywhere on the line counts.
        part.labelIsAscii = isAsciiText(part.label) ? 1 : 0;
        // With state 6 and no voltage word, the formula gives 2.0 × (6 − 4) = 4 V; a voltage word
        // always takes precedence.
        if (part.kind == "电源" && !voltageGiven && part.state >= 1) {
            // Cells give their own voltage: 1.5 V per dry cell, 2 V per storage cell.
            part.voltage = part.state <= 4 ? 1.5 * part.state : 2.0 * (part.state - 4);
        }
        // A later source line overwrites these globals, so the last source described wins.
        if (part.kind == "电源") {
            sourceEmf = part.voltage;
            sourceInternalResistance = part.resistance;
            sourceTypeCopy = part.state;
            sourcePolarityCopy = part.polarity;
        }
        // Copies the part's final position, after any x, y or id words, to the motor list entry
        // with the same id.
        if (part.kind == "电动机") {
            for (MotorRecord& m : motorList)
                if (m.id == part.id) {
                    m.x = part.x;
                    m.y = part.y;
                }
        }
    }
}

}  // namespace tess::testing
