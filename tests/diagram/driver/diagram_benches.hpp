// Benches the diagram tests draw, and a surface that records the drawing.
#pragma once

#include <utility>
#include <vector>

#include "diagram/driver/driver.hpp"
#include "tests/support/recording_canvas.hpp"

namespace tess::testing {

// A lamp on the source.
inline const char* const LAMP_CIRCUIT = R"(
    电源 voltage=6
    电灯
    wire 电源1∧ 电灯1∧
    wire 电灯1∨ 电源1∨
)";

// A rheostat with a resistor from its left post to the slider and another
// from the slider to its right post: one ☆ composite on the source.
inline const char* const STAR_CIRCUIT = R"(
    电源 voltage=6
    变阻器
    电阻
    电阻
    wire 电源1∧ 变阻器1左∧
    wire 变阻器1左∧ 电阻1∧
    wire 电阻1∨ 变阻器1右∧
    wire 变阻器1左∨ 电阻2∧
    wire 电阻2∨ 变阻器1右∨
    wire 变阻器1右∨ 电源1∨
)";

// A surface over a recording canvas that logs its resets.
struct RecordingSurface : DiagramSurface {
    RecordingCanvas canvas;
    std::vector<std::pair<int, int>> resets;
    void resetCanvas(int width, int height) override {
        resets.emplace_back(width, height);
        canvas.calls.clear();
    }
    DiagramCanvas& diagramCanvas() override { return canvas; }
};

}  // namespace tess::testing
