// Benches the diagram tests draw, and a surface that records the drawing.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "diagram/driver/driver.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"
#include "tests/support/bench_fixture.hpp"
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

// The kinds a random bench draws its parts from (terminal posts come apart).
inline const char* const RANDOM_KINDS[] = {"开关",   "电灯",   "电阻",   "变阻器", "双掷",
                                           "单流表", "双流表", "单压表", "双压表", "单流计",
                                           "二极管", "电铃",   "电阻箱", "电动机"};

// Builds a random bench and returns its description: the source, a few parts
// and terminal posts, and random wires, the first from a pole of the source,
// some parked on a post that leads nowhere and some joining two posts of one
// rheostat or double-throw switch.
inline std::string randomBench(std::mt19937& rng) {
    std::string text = "电源 voltage=6 state=" + std::to_string(rng() % 8) +
                       " polarity=" + std::to_string(rng() % 2) + "\n";
    const int parts = 1 + static_cast<int>(rng() % 6);
    bool diode = false;  // the bench holds one diode at most
    for (int i = 0; i < parts; ++i) {
        const std::string kind = RANDOM_KINDS[rng() % std::size(RANDOM_KINDS)];
        if (kind == "二极管" && std::exchange(diode, true)) continue;
        text += kind + " state=" + std::to_string(rng() % 4) + "\n";
    }
    const int posts = static_cast<int>(rng() % 3);
    for (int i = 0; i < posts; ++i) text += "接线柱\n";
    buildBench(text);

    std::vector<std::string> terminals, posts4, postTerminals;
    for (const ComponentRecord& part : componentTable) {
        for (const std::string& t : terminalNames(part)) {
            terminals.push_back(t);
            if (part.kind == "接线柱") postTerminals.push_back(t);
        }
        if (part.kind == "变阻器" || part.kind == "双掷") posts4.push_back(part.id);
    }
    auto any = [&rng](const std::vector<std::string>& from) { return from[rng() % from.size()]; };
    const int wires = 1 + static_cast<int>(rng() % (parts + 4));
    for (int i = 0; i < wires; ++i) {
        // The first wire starts at the source.
        std::string a = i == 0 ? any({"电源1∧", "电源1∨"}) : any(terminals), b = any(terminals);
        const unsigned shape = rng() % 6;
        if (shape == 0 && !posts4.empty()) {  // two posts of one four-post part
            const std::string id = any(posts4);
            const char* const marks[] = {"左∧", "左∨", "右∧", "右∨"};
            a = id + marks[rng() % 4];
            b = id + marks[rng() % 4];
        } else if (shape == 1 && !postTerminals.empty()) {  // parked on a post
            b = any(postTerminals);
        }
        if (a != b) text += "wire " + a + " " + b + "\n";
    }
    return text;
}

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
