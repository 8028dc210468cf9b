// The bench mouse handlers: placing, wiring, selecting, carrying a probe,
// moving a rheostat's slider, operating parts and deleting.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bench/bench.hpp"
#include "bench/renderer.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"
#include "solver/solver.hpp"

namespace tess {

int32_t probeCarried = 0;
int32_t rightPressStoppedPlacing = 0;

namespace {

// The gesture under way between a press and its release.
struct Gesture {
    std::string wireStart;          // the terminal the wire in progress starts at
    std::string wireStartPart;      // its part's id
    int wireStartPosition = 0;      // the post's position on that part
    int grabX = 0;                  // the press less the point carried (probe tip, slider)
    int grabY = 0;
    std::string sliderPart;         // the rheostat whose slider is carried
};
Gesture gesture;

// Coordinates arrive as unsigned 16-bit numbers: a point left of or above
// the bench while a button is held comes as 65535 and down.
int benchCoordinate(int value) { return value >= 0x8000 ? value - 0x10000 : value; }

// How far from a probe's tip the probe can be taken, along its handle.
constexpr int PROBE_REACH = 9;
// How close two tips must come to touch each other.
constexpr int TIPS_TOUCH = 8;
// The rheostat's slider picture: its size and offset along the bar.
constexpr int SLIDER_WIDTH = 33;
constexpr int SLIDER_HEIGHT = 32;
constexpr int SLIDER_OFFSET = 36;

double distanceToSegment(int px, int py, int x1, int y1, int x2, int y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((px - x1) * dx + (py - y1) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// 1 or 2 when the point lies on the red (probe 1) or the black probe
// (probe 2); the red lies on top. Each probe's handle runs from its tip up
// towards its lead, away from the multimeter's body.
int probeAt(int x, int y) {
    if (multimeterIndex <= 0) return 0;
    const ComponentRecord& m = componentTable[multimeterIndex];
    if (distanceToSegment(x, y, m.probe1X, m.probe1Y, m.probe1X + 76, m.probe1Y - 76) <= PROBE_REACH) return 1;
    if (distanceToSegment(x, y, m.probe2X, m.probe2Y, m.probe2X - 76, m.probe2Y - 76) <= PROBE_REACH) return 2;
    return 0;
}

bool onSlider(const ComponentRecord& part, int x, int y) {
    if (part.kind != "变阻器") return false;
    const int left = part.x + part.state + SLIDER_OFFSET;
    return x >= left && x < left + SLIDER_WIDTH && y >= part.y && y < part.y + SLIDER_HEIGHT;
}

// How far a span from low to high (just outside) must move to lie within 0
// to limit: the least way in, and where it cannot fit, its start at 0.
int inward(int low, int high, int limit) {
    if (high > limit) return std::max(limit - high, -low);
    return low < 0 ? -low : 0;
}

// How far a box must move to lie within the bench shown: on each axis the
// least way in. Nothing moves while there is no bench.
WirePoint intoSight(const ui::Rect& box) {
    if (benchView == nullptr) return {};
    return {inward(box.left, box.right, benchView->width()), inward(box.top, box.bottom, benchView->height())};
}

// A part placed near an edge of the bench moves in until all of it shows,
// label and probes included: the click moves by the least amount that brings
// the part its kind's rule places there into sight.
void clickIntoSight(const std::string& kind, int& x, int& y) {
    const WirePoint move = intoSight(benchBox(placementRecord(kind, x, y)));
    x += move.x;
    y += move.y;
}

// A part whose picture grew past an edge of the bench moves in, label and
// posts with it, by the least amount; its wires and the probe tips on its
// posts follow them.
void keepInSight(ComponentRecord& part) {
    const WirePoint move = intoSight(benchBox(part));
    if (move.x == 0 && move.y == 0) return;
    const ComponentRecord before = part;
    part.x += move.x;
    part.y += move.y;
    followPosts(before, part, false);
}

int32_t& tipX(ComponentRecord& multimeter, int probe) { return probe == 1 ? multimeter.probe1X : multimeter.probe2X; }
int32_t& tipY(ComponentRecord& multimeter, int probe) { return probe == 1 ? multimeter.probe1Y : multimeter.probe2Y; }

// Moves a probe by the least amount that shows its whole picture.
void probeIntoSight(ComponentRecord& multimeter, int probe) {
    const WirePoint move = intoSight(probeBox(multimeter, probe));
    tipX(multimeter, probe) += move.x;
    tipY(multimeter, probe) += move.y;
}

bool tipOnPost(ComponentRecord& multimeter, int probe, PostSpot& post) {
    return postAt(tipX(multimeter, probe), tipY(multimeter, probe), post, multimeterIndex) != 0;
}

// The rows of the bench a probe's tip may stand on with the whole probe in
// sight, from `highest` to `lowest`: none while no bench is shown.
struct SightRows {
    int highest = 0;
    int lowest = -1;
};

SightRows sightRows(ComponentRecord& multimeter, int probe) {
    const ui::Rect box = probeBox(multimeter, probe);
    const int tip = tipY(multimeter, probe);
    const int benchHeight = benchView != nullptr ? benchView->height() : 0;
    return {tip - box.top, benchHeight - (box.bottom - tip)};
}

// Where a probe that a refused resistance measurement lifted off a live
// circuit is set down, one row of its tip for each refusal in a row, the tip
// standing where it was refused: 25 px above it, 50, ... while the whole
// probe shows; then from 25 px below it (or from the highest row that shows
// the probe, when that lies lower) down 25 px at a time while it shows. No
// row comes twice and each lies on the bench shown, so the list is finite.
std::vector<int> liftRows(ComponentRecord& multimeter, int probe) {
    const SightRows sight = sightRows(multimeter, probe);
    const int refused = tipY(multimeter, probe);
    std::vector<int> rows;
    for (int row = refused - PROBE_LIFT; row >= sight.highest; row -= PROBE_LIFT)
        if (row <= sight.lowest) rows.push_back(row);
    for (int row = std::max(sight.highest, refused + PROBE_LIFT); row <= sight.lowest; row += PROBE_LIFT)
        rows.push_back(row);
    return rows;
}

// The row nearest the tip's, in its column, where the tip touches no post
// and the whole probe shows, the higher of two as near; when every row that
// shows it lies on a post, just above the highest post of the bench (the
// bench holds finitely many posts, so one is highest).
int rowTouchingNothing(ComponentRecord& multimeter, int probe) {
    const SightRows sight = sightRows(multimeter, probe);
    const int x = tipX(multimeter, probe);
    const int from = tipY(multimeter, probe);
    PostSpot post;
    for (int distance = 0; from - distance >= sight.highest || from + distance <= sight.lowest; ++distance)
        for (int row : {from - distance, from + distance})
            if (row >= sight.highest && row <= sight.lowest && postAt(x, row, post, multimeterIndex) == 0) return row;
    int highestPostTop = from + 1;
    for (long i = 1; i <= componentTable.size(); ++i)
        if (i != multimeterIndex)
            for (const PostSpot& spot : postSpots(componentTable[i])) highestPostTop = std::min(highestPostTop, spot.top);
    return highestPostTop - 1;
}

// A probe let go comes to rest where it can be seen and taken again: one let
// go over the tool box, the settings panel, the hint box or beyond the window
// stops at the bench's edge, its whole picture in sight. A tip let go on a
// post the bench shows stays on it, though the rest of the probe may reach
// past the edge.
void restProbe(int probe) {
    ComponentRecord& m = componentTable[multimeterIndex];
    const int x = tipX(m, probe);
    const int y = tipY(m, probe);
    PostSpot post;
    const bool tipShown = benchView != nullptr && x >= 0 && y >= 0 && x < benchView->width() && y < benchView->height();
    if (tipShown && postAt(x, y, post, multimeterIndex) != 0) return;
    probeIntoSight(m, probe);
}

void placePart(const std::string& kind, int x, int y) {
    const int slot = kindCounterSlot(kind);
    if (isOneOnlyKind(kind) && kindCounters[slot] != 0) {
        ui::messageBoxLater(oneOnlyMessage(kind), "提示", ui::MessageIcon::Information);
        return;
    }
    clickIntoSight(kind, x, y);
    const long index = placeComponent(kind, x, y);
    if (index == 0) return;
    selectComponent(static_cast<int32_t>(index));
    experimentModified = 1;
    // Its posts may lie under a resting probe tip, or its probes on posts.
    finishEdit();
}

void startWire(int x, int y) {
    PostSpot post;
    const long index = postAt(x, y, post);
    if (index == 0) return;
    wiringActive = 1;
    wiringPath.clear();
    wiringPath.append(post.anchor);
    gesture.wireStart = post.terminal;
    gesture.wireStartPart = componentTable[index].id;
    gesture.wireStartPosition = post.position;
    redrawBench(0);
}

void finishWire(int x, int y) {
    PostSpot post;
    const long index = postAt(x, y, post);
    Table<WirePoint> path("wire points");
    path.assignFrom(wiringPath);
    wiringActive = 0;
    wiringPath.clear();
    if (index == 0 || post.terminal == gesture.wireStart) {
        redrawBench(0);
        return;
    }
    path.append(post.anchor);
    WireRecord wire;
    wire.endA = gesture.wireStart;
    wire.endB = post.terminal;
    wire.points.assignFrom(path);
    wire.colour = wireColour;
    wireTable.append(wire);
    if (const long start = findComponent(gesture.wireStartPart))
        wireMeterRange(componentTable[start], gesture.wireStartPosition);
    wireMeterRange(componentTable[index], post.position);
    experimentModified = 1;
    finishEdit();
}

void pressWithSelectTool(int x, int y) {
    if (const int probe = probeAt(x, y)) {
        ComponentRecord& m = componentTable[multimeterIndex];
        probeInHand = 1;
        probeCarried = probe;
        gesture.grabX = x - tipX(m, probe);
        gesture.grabY = y - tipY(m, probe);
        return;
    }
    const long index = componentAt(x, y);
    if (index == 0) return;
    const ComponentRecord& part = componentTable[index];
    if (onSlider(part, x, y)) {
        gesture.sliderPart = part.id;
        gesture.grabX = x - (part.x + part.state + SLIDER_OFFSET);
    }
    selectComponent(static_cast<int32_t>(index));
}

void pressWithDeleteTool(int x, int y) {
    if (multimeterIndex > 0 && componentHit(componentTable[multimeterIndex], x, y)) {
        deleteComponent(multimeterIndex);
    } else if (const long wire = wireAt(x, y)) {
        deleteWire(wire);
    } else if (const long part = componentAt(x, y)) {
        deleteComponent(part);
    }
}

void carryProbe(int x, int y) {
    ComponentRecord& m = componentTable[multimeterIndex];
    tipX(m, probeCarried) = x - gesture.grabX;
    tipY(m, probeCarried) = y - gesture.grabY;
    redrawBench(0);
}

void carrySlider(int x) {
    const long index = findComponent(gesture.sliderPart);
    if (index == 0) return;
    ComponentRecord& rheostat = componentTable[index];
    const int state = std::clamp(x - gesture.grabX - rheostat.x - SLIDER_OFFSET, 0, 100);
    if (state == rheostat.state) return;
    rheostat.state = state;
    // The settings panel follows the slider of the part it shows.
    if (selectedIndex == index) showPartSettings(rheostat);
    finishEdit();
}

// The multimeter's probe contacts in wireTable, written again from where
// its tips are.
void writeProbeContacts(ComponentRecord& m) {
    const std::string tip1 = m.id + FIRST_END;
    const std::string tip2 = m.id + SECOND_END;
    for (long i = wireTable.size(); i >= 1; --i)
        if (wireTable[i].endA == tip1 || wireTable[i].endA == tip2) wireTable.removeAt(i);

    auto contact = [](const std::string& a, const std::string& b) {
        WireRecord record;
        record.endA = a;
        record.endB = b;
        wireTable.append(record);
    };
    PostSpot post;
    const bool tip1OnPost = tipOnPost(m, 1, post);
    if (tip1OnPost) contact(tip1, post.terminal);
    const bool tip2OnPost = tipOnPost(m, 2, post);
    if (tip2OnPost) contact(tip2, post.terminal);
    if (!tip1OnPost && !tip2OnPost && std::abs(m.probe1X - m.probe2X) <= TIPS_TOUCH &&
        std::abs(m.probe1Y - m.probe2Y) <= TIPS_TOUCH)
        contact(tip1, tip2);
}

}  // namespace

std::string oneOnlyMessage(const std::string& kind) {
    return "实验台上已经有一个" + kind + "了，不能再放置第二个。";
}

long componentAt(int x, int y) {
    // The multimeter lies over every other part.
    if (multimeterIndex > 0 && componentHit(componentTable[multimeterIndex], x, y)) return multimeterIndex;
    for (long i = componentTable.size(); i >= 1; --i)
        if (componentHit(componentTable[i], x, y)) return i;
    return 0;
}

long wireAt(int x, int y) {
    const double reach = std::max(4.0, wireWidth / 2.0 + 2);
    for (long i = wireTable.size(); i >= 1; --i) {
        const Table<WirePoint>& points = wireTable[i].points;
        for (long k = 1; k <= points.size(); ++k) {
            const WirePoint& a = points[k];
            const WirePoint& b = points[k < points.size() ? k + 1 : k];
            if (distanceToSegment(x, y, a.x, a.y, b.x, b.y) <= reach) return i;
        }
    }
    return 0;
}

void rewriteProbeContacts() {
    if (multimeterIndex > 0) writeProbeContacts(componentTable[multimeterIndex]);
    // A tip resting on a meter's positive post held its range like a wire;
    // one that left may have been the last thing there.
    settleMeterRanges();
}

void onBenchLeftButtonDown(int x, int y, int) {
    x = benchCoordinate(x);
    y = benchCoordinate(y);
    const std::string tool = currentTool;
    if (tool == SELECT_TOOL) {
        pressWithSelectTool(x, y);
    } else if (tool == WIRE_TOOL) {
        startWire(x, y);
    } else if (tool == DELETE_TOOL) {
        pressWithDeleteTool(x, y);
    } else if (kindCounterSlot(tool) != 0) {
        placePart(tool, x, y);
    }
}

void onBenchMouseMove(int x, int y, int) {
    x = benchCoordinate(x);
    y = benchCoordinate(y);
    if (wiringActive == 1) {
        const WirePoint point{x, y};
        if (wiringPath.empty() || !(wiringPath[wiringPath.size()] == point)) wiringPath.append(point);
        redrawBench(0);
    } else if (probeInHand == 1 && multimeterIndex > 0) {
        carryProbe(x, y);
    } else if (!gesture.sliderPart.empty()) {
        carrySlider(x);
    }
}

void onBenchLeftButtonUp(int x, int y, int) {
    x = benchCoordinate(x);
    y = benchCoordinate(y);
    if (wiringActive == 1) {
        finishWire(x, y);
    } else if (probeInHand == 1) {
        const int probe = probeCarried;
        probeInHand = 0;
        probeCarried = 0;
        if (multimeterIndex > 0) {
            restProbe(probe);
            finishEdit();
        }
    }
    gesture.sliderPart.clear();
}

void onBenchRightButtonDown(int, int, int) {
    rightPressStoppedPlacing = 0;
    if (currentTool != SELECT_TOOL && currentTool != WIRE_TOOL && currentTool != DELETE_TOOL) {
        switchToSelectTool();
        rightPressStoppedPlacing = 1;
    } else if (wiringActive == 1) {
        wiringActive = 0;
        wiringPath.clear();
        redrawBench(0);
    }
}

void onBenchDoubleClick(int x, int y, int) {
    x = benchCoordinate(x);
    y = benchCoordinate(y);
    if (currentTool != SELECT_TOOL) return;
    const long index = componentAt(x, y);
    if (index == 0) return;
    ComponentRecord& part = componentTable[index];
    if (part.kind == "开关") {
        part.state = part.state == 1 ? 0 : 1;
    } else if (part.kind == "双掷") {
        part.state = (part.state + 1) % 4;
    } else if (part.kind == "电灯" && part.state == 5) {
        part.state = 0;
    } else if (part.kind == "电源") {
        // Its posts move: its wires and the probe tips on them go along.
        stepSourceType(part);
        keepInSight(part);
        partChanged(index);
        return;
    } else if (hasRangeKinds(part)) {
        if (!switchMeterKind(part)) {
            showHint(meterKindRefusal(part));
            return;
        }
        // The dial window shows the dual-range faces only.
        closeWindowsBeforeDelete(static_cast<int32_t>(index));
        partChanged(index);
        return;
    } else {
        return;
    }
    finishEdit();
}

bool onProbesLifted(int lift, const ProbeTips& refusedAt) {
    if (multimeterIndex <= 0) {
        settleMeterRanges();
        return false;
    }
    ComponentRecord& m = componentTable[multimeterIndex];
    m.probe1X = refusedAt.first.x;
    m.probe1Y = refusedAt.first.y;
    m.probe2X = refusedAt.second.x;
    m.probe2Y = refusedAt.second.y;
    for (int probe : {1, 2}) {
        // Lifted straight up or down: only a probe reaching past a side of
        // the bench moves across, by the least amount that shows it.
        tipX(m, probe) += intoSight(probeBox(m, probe)).x;
        const std::vector<int> rows = liftRows(m, probe);
        tipY(m, probe) = static_cast<size_t>(lift) <= rows.size() ? rows[static_cast<size_t>(lift) - 1]
                                                                   : rowTouchingNothing(m, probe);
    }
    rewriteProbeContacts();
    PostSpot post;
    return tipOnPost(m, 1, post) && tipOnPost(m, 2, post);
}

void resetBenchGestures() {
    gesture = Gesture{};
    probeCarried = 0;
    rightPressStoppedPlacing = 0;
}

}  // namespace tess
