// Working the bench with the mouse: probes, sliders, double clicks, wires
// that are not made, meter ranges, deleting, the settings panel and menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "bench/bench.hpp"
#include "solver/solver.hpp"
#include "tests/app/main_screen.hpp"

namespace tess {
namespace {

using testing::MainScreen;

using Contacts = std::vector<std::pair<std::string, std::string>>;

// The probe contacts of wireTable, in order.
Contacts probeContacts() {
    Contacts contacts;
    for (const WireRecord& w : wireTable)
        if (startsWith(w.endA, "多用表1")) {
            EXPECT_TRUE(w.points.empty());
            EXPECT_EQ(w.colour, 0);
            contacts.emplace_back(w.endA, w.endB);
        }
    return contacts;
}

// What the bench shows, in words and pixels: every part's readings, state
// and whether it is energised, the bells, the motors and the probe contacts;
// the hint box; the bench's picture.
struct Shown {
    std::vector<std::string> lines;
    std::string hint;
    std::string picture;
};

class Editing : public MainScreen {
protected:
    Shown shown() const {
        Shown now;
        char line[200];
        for (const ComponentRecord& p : componentTable) {
            std::snprintf(line, sizeof line, " state %d energised %d I %.17g V %.17g R %.17g", p.state, p.energised,
                          p.currentReading, p.voltageReading, p.resistanceReading);
            now.lines.push_back(p.id + line);
        }
        for (const BellRecord& b : bellList) now.lines.push_back(b.id + " ringing " + std::to_string(b.ringing));
        for (const MotorRecord& m : motorList)
            now.lines.push_back(m.id + " period " + std::to_string(m.period) + " direction " +
                                std::to_string(m.direction));
        for (const auto& [tip, terminal] : probeContacts()) now.lines.push_back(tip + " on " + terminal);
        now.hint = main->hint.text();
        now.picture = main->bench.canvas().toBmp();
        return now;
    }
    // The bench shows what a fresh solve of it as it stands shows: the probe
    // contacts written from where the tips rest, then solved. Returns what it
    // shows.
    Shown expectShownAsAFreshSolveShowsIt() {
        const Shown before = shown();
        rewriteProbeContacts();
        solveCircuit();
        const Shown fresh = shown();
        EXPECT_TEXTS_EQ(before.lines, fresh.lines);
        EXPECT_TEXT_EQ(before.hint, fresh.hint);
        EXPECT_TRUE(before.picture == fresh.picture);
        return before;
    }
    // True when the box lies within the bench shown.
    bool inBench(const ui::Rect& box) const {
        return box.left >= 0 && box.top >= 0 && box.right <= main->bench.width() && box.bottom <= main->bench.height();
    }
    // Something that would have taken the box `there` lies in `box`: within
    // the bench, moved on each axis only where `there` reaches past an edge,
    // and then just up to that edge.
    void expectMovedInByTheLeast(const ui::Rect& there, const ui::Rect& box) const {
        EXPECT_TRUE(inBench(box)) << box.left << "," << box.top << " " << box.right << "," << box.bottom;
        if (there.left < 0) EXPECT_EQ(box.left, 0);
        else if (there.right > main->bench.width()) EXPECT_EQ(box.right, main->bench.width());
        else EXPECT_EQ(box.left, there.left);
        if (there.top < 0) EXPECT_EQ(box.top, 0);
        else if (there.bottom > main->bench.height()) EXPECT_EQ(box.bottom, main->bench.height());
        else EXPECT_EQ(box.top, there.top);
    }
    // A probe taken by its handle and let go with its tip at the point.
    void moveProbe(int probe, WirePoint tip) {
        const ComponentRecord& m = componentTable[multimeterIndex];
        const int dx = probe == 1 ? 12 : -12;
        const WirePoint from{(probe == 1 ? m.probe1X : m.probe2X) + dx, (probe == 1 ? m.probe1Y : m.probe2Y) - 12};
        drag(from, {tip.x + dx, tip.y - 12});
    }
};

TEST_F(Editing, ProbeTipsTouchPostsEachOtherOrNothing) {
    place("电源", 40, 60);
    place("电阻", 300, 100);
    place("多用表", 600, 200);
    wire(post("电源1∧"), post("电阻1∧"));
    wire(post("电阻1∨"), post("电源1∨"));
    componentById("多用表1").state = 13;  // a voltage range
    choose(SELECT_TOOL);

    const WirePoint empty{450, 400};
    const struct {
        int probe;
        WirePoint tip;
        Contacts contacts;
        double reading;
    } moves[] = {
        {1, post("电阻1∧").anchor, {{"多用表1∧", "电阻1∧"}}, 0},
        {2, post("电阻1∨").anchor, {{"多用表1∧", "电阻1∧"}, {"多用表1∨", "电阻1∨"}}, 6},
        {1, empty, {{"多用表1∨", "电阻1∨"}}, 0},
        {2, {empty.x + 3, empty.y - 2}, {{"多用表1∧", "多用表1∨"}}, 0},
        {2, {empty.x + 200, empty.y + 100}, {}, 0},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE("probe " + std::to_string(move.probe) + " to " + std::to_string(move.tip.x) + "," +
                     std::to_string(move.tip.y));
        ComponentRecord before = componentById("多用表1");
        moveProbe(move.probe, move.tip);
        const ComponentRecord& after = componentById("多用表1");
        EXPECT_EQ(move.probe == 1 ? after.probe1X : after.probe2X, move.tip.x);
        EXPECT_EQ(move.probe == 1 ? after.probe1Y : after.probe2Y, move.tip.y);
        // Only the carried tip moved.
        ComponentRecord expected = before;
        (move.probe == 1 ? expected.probe1X : expected.probe2X) = move.tip.x;
        (move.probe == 1 ? expected.probe1Y : expected.probe2Y) = move.tip.y;
        expected.voltageReading = after.voltageReading;
        expected.energised = after.energised;
        EXPECT_EQ(after, expected);
        EXPECT_EQ(probeContacts(), move.contacts);
        EXPECT_NEAR(after.voltageReading, move.reading, 1e-9);
        EXPECT_EQ(wireTable.size(), 2 + static_cast<long>(move.contacts.size()));
        EXPECT_EQ(probeInHand, 0);
    }
}

TEST_F(Editing, DoubleClicksOperateSwitchesAndRepairLamps) {
    place("双掷", 100, 100);
    place("开关", 100, 300);
    place("电灯", 400, 300);
    place("电阻", 400, 100);
    choose(SELECT_TOOL);
    const struct {
        const char* id;
        int x;
        int y;
        int before;
        int after;
    } clicks[] = {
        {"双掷开关1", 200, 140, 0, 1}, {"双掷开关1", 200, 140, 1, 2}, {"双掷开关1", 200, 140, 2, 3},
        {"双掷开关1", 200, 140, 3, 0}, {"开关1", 170, 330, 0, 1},      {"开关1", 170, 330, 1, 0},
        {"电灯1", 470, 350, 5, 0},     {"电灯1", 470, 350, 0, 0},      {"电阻1", 450, 110, 0, 0},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(testing::gbkToUtf8(c.id) + " from " + std::to_string(c.before));
        componentById(c.id).state = c.before;
        hintText = "not solved";
        doubleClick(c.x, c.y);
        EXPECT_EQ(componentById(c.id).state, c.after);
        // Operating a part solves; a part that does nothing leaves all as it was.
        EXPECT_EQ(hintText == "not solved", c.before == c.after);
    }
}

TEST_F(Editing, TheRheostatSliderFollowsThePointerAndSolvesOnEveryMove) {
    place("变阻器", 100, 100);  // slider at 50 %: its picture from x 186
    choose(SELECT_TOOL);
    const struct {
        int toX;
        int state;
    } moves[] = {{230, 80}, {300, 100}, {0x10000 - 40, 0}, {150, 0}, {161, 11}};
    mouse(ui::MouseAction::LeftDown, 200, 110);
    int from = 200;
    for (const auto& m : moves) {
        SCOPED_TRACE(m.toX);
        const int before = componentById("变阻器1").state;
        hintText = "not solved";
        mouse(ui::MouseAction::Move, m.toX, 110);
        EXPECT_EQ(componentById("变阻器1").state, m.state);
        EXPECT_EQ(hintText == "not solved", before == m.state);
        from = m.toX;
    }
    mouse(ui::MouseAction::LeftUp, from, 110);
    mouse(ui::MouseAction::Move, 250, 110);
    EXPECT_EQ(componentById("变阻器1").state, 11);
}

TEST_F(Editing, TheSettingsPanelShowsTheSliderWhereItIsCarried) {
    place("变阻器", 100, 100);
    choose(SELECT_TOOL);
    drag({200, 110}, {230, 110});
    EXPECT_EQ(componentById("变阻器1").state, 80);
    EXPECT_TEXT_EQ(main->slider->text(), "80");
}

TEST_F(Editing, WiresThatAreNotMade) {
    place("电源", 40, 60);
    place("开关", 200, 40);
    experimentModified = 0;
    // Let go away from any post, on the post it started from, or on the
    // other post of the same name.
    wire(post("电源1∧"), post("开关1∧"), {});
    ASSERT_EQ(wireTable.size(), 1);
    choose(WIRE_TOOL);
    drag(post("开关1∨").anchor, {600, 500});
    drag(post("开关1∨").anchor, {post("开关1∨").anchor.x + 3, post("开关1∨").anchor.y + 4});
    EXPECT_EQ(wireTable.size(), 1);
    EXPECT_EQ(wiringActive, 0);
    EXPECT_TRUE(wiringPath.empty());
    // A right click drops the wire in progress.
    mouse(ui::MouseAction::LeftDown, post("开关1∨").anchor.x, post("开关1∨").anchor.y);
    mouse(ui::MouseAction::Move, 400, 400);
    EXPECT_EQ(wiringActive, 1);
    mouse(ui::MouseAction::RightDown, 400, 400);
    EXPECT_EQ(wiringActive, 0);
    mouse(ui::MouseAction::LeftUp, post("电源1∨").anchor.x, post("电源1∨").anchor.y);
    EXPECT_EQ(wireTable.size(), 1);
}

TEST_F(Editing, DualRangeMetersFollowTheWiresOnTheirPositivePosts) {
    place("电源", 40, 60);
    place("双流表", 300, 100);
    place("双压表", 600, 100);
    const struct {
        const char* meter;
        int position;
        int state;
        double current;
        double voltage;
    } posts[] = {
        {"理想电流表1", 3, 2, 3, 0},
        {"理想电流表1", 2, 1, 0.6, 0},
        {"理想电压表1", 2, 1, 0, 3},
        {"理想电压表1", 3, 2, 0, 15},
    };
    for (const auto& p : posts) {
        SCOPED_TRACE(testing::gbkToUtf8(p.meter) + " post " + std::to_string(p.position));
        wire(post("电源1∧"), post(std::string(p.meter) + "∧", p.position));
        const ComponentRecord& meter = componentById(p.meter);
        EXPECT_EQ(meter.state, p.state);
        if (p.current != 0) {
            EXPECT_DOUBLE_EQ(meter.ratedCurrent, p.current);
        }
        if (p.voltage != 0) {
            EXPECT_DOUBLE_EQ(meter.ratedVoltage, p.voltage);
        }
    }
    // Deleting the ammeter's two wires one by one: the large range comes back
    // with the last.
    choose(DELETE_TOOL);
    for (int left = 1; left >= 0; --left) {
        const WirePoint end = wireTable[1].points[wireTable[1].points.size()];
        click(end.x, end.y);
        EXPECT_EQ(componentById("理想电流表1").state, left == 1 ? 1 : 0);
    }
    EXPECT_DOUBLE_EQ(componentById("理想电流表1").ratedCurrent, 3);
    EXPECT_EQ(componentById("理想电压表1").state, 2);
}

TEST_F(Editing, AProbeLeavingTheOnlyPostItHeldGivesTheMeterItsLargeRangeBack) {
    choose("双流表");
    click(535, 190);
    choose("多用表");
    click(300, 200);
    wire(post("理想电流表1∧", 2), post("理想电流表1∨"));
    EXPECT_EQ(componentById("理想电流表1").state, 1);
    choose(SELECT_TOOL);
    // The red probe onto the small-range post; then the wire goes.
    const PostSpot small = post("理想电流表1∧", 2);
    moveProbe(1, small.anchor);
    EXPECT_EQ(probeContacts(), (Contacts{{"多用表1∧", "理想电流表1∧"}}));
    choose(DELETE_TOOL);
    const Table<WirePoint>& points = wireTable[1].points;
    const WirePoint middle = points[(points.size() + 1) / 2];
    click(middle.x, middle.y);
    EXPECT_EQ(probeContacts(), (Contacts{{"多用表1∧", "理想电流表1∧"}}));
    EXPECT_EQ(wireTable.size(), 1);
    EXPECT_EQ(componentById("理想电流表1").state, 1);  // the probe holds the post
    // The probe leaves: nothing is on the positive post any more.
    choose(SELECT_TOOL);
    moveProbe(1, {400, 500});
    EXPECT_TRUE(wireTable.empty());
    EXPECT_EQ(componentById("理想电流表1").state, 0);
    EXPECT_DOUBLE_EQ(componentById("理想电流表1").ratedCurrent, 3);
}

// A probe put across a live part on an ohm range is lifted off with its
// contacts; what the probes held is settled and the bench is worked out as
// it is after the lift.
TEST_F(Editing, AProbeLiftedOffALivePartGivesTheMeterItsLargeRangeBack) {
    place("电源", 40, 160);  // low enough for the lifted probe to show above its post
    place("多用表", 300, 200);
    componentById("多用表1").state = 4;  // an ohm range
    place("双流表", 600, 100);            // selected
    wire(post("理想电流表1∨"), post("电源1∨"));
    const PostSpot small = post("理想电流表1∧", 2);
    wire(small, post("电源1∧"));
    ASSERT_EQ(componentById("理想电流表1").state, 1);
    // The red probe onto the small-range post, then its wire goes: the
    // probe holds the range.
    choose(SELECT_TOOL);
    moveProbe(1, small.anchor);
    choose(DELETE_TOOL);
    const Table<WirePoint>& points = wireTable[2].points;
    click(points[(points.size() + 1) / 2].x, points[(points.size() + 1) / 2].y);
    EXPECT_EQ(probeContacts(), (Contacts{{"多用表1∧", "理想电流表1∧"}}));
    ASSERT_EQ(componentById("理想电流表1").state, 1);
    // The black probe onto the source's other pole: the source lies between
    // the probes, which are lifted off.
    choose(SELECT_TOOL);
    const PostSpot plus = post("电源1∧");
    moveProbe(2, plus.anchor);
    const ComponentRecord& m = componentById("多用表1");
    EXPECT_EQ(m.probe1Y, small.anchor.y - 25);
    EXPECT_EQ(m.probe2Y, plus.anchor.y - 25);
    EXPECT_TRUE(probeContacts().empty());
    EXPECT_EQ(m.energised, 0);
    // Nothing is left on the small-range post.
    EXPECT_EQ(componentById("理想电流表1").state, 0);
    EXPECT_DOUBLE_EQ(componentById("理想电流表1").ratedCurrent, 3);
    EXPECT_TEXT_EQ(main->ratedCurrent->text(), "3");
}

TEST_F(Editing, ADiodeTouchedOnlyByALiftedProbeDoesNotLight) {
    place("电源", 40, 60);
    place("二极管", 400, 150);
    place("多用表", 700, 200);
    componentById("多用表1").state = 3;  // an ohm range
    wire(post("电源1∧"), post("二极管1∧"));
    choose(SELECT_TOOL);
    moveProbe(1, post("电源1∨").anchor);
    // The black probe on the diode's cathode: the diode would conduct towards
    // it, and through the diode the source lies between the probes.
    moveProbe(2, post("二极管1∨").anchor);
    EXPECT_TRUE(probeContacts().empty());
    EXPECT_EQ(componentById("多用表1").probe2Y, post("二极管1∨").anchor.y - 25);
    EXPECT_EQ(componentById("二极管1").state, 0);
    EXPECT_TEXT_EQ(main->hint.text(), " 提示：电源没有形成回路。");
}

TEST_F(Editing, TheSettingsPanelShowsTheRangeASelectedMeterTakesFromItsWires) {
    place("电源", 40, 60);
    place("双流表", 300, 100);  // selected
    wire(post("电源1∧"), post("理想电流表1∧", 2));
    EXPECT_TEXT_EQ(main->ratedCurrent->text(), "0.6");
    choose(DELETE_TOOL);
    const WirePoint end = wireTable[1].points[wireTable[1].points.size()];
    click(end.x, end.y);
    EXPECT_TRUE(wireTable.empty());
    EXPECT_TEXT_EQ(main->ratedCurrent->text(), "3");
}

TEST_F(Editing, DeletingPartsKeepsTablesCountersAndIndexesInStep) {
    place("开关", 100, 300);
    place("电源", 40, 60);
    place("多用表", 700, 200);
    place("电铃", 300, 300);
    place("二极管", 500, 300);
    wire(post("开关1∧"), post("电源1∧"));
    wire(post("电铃1∧"), post("开关1∨"));
    EXPECT_EQ(selectedIndex, 5);
    experimentModified = 0;
    choose(DELETE_TOOL);

    click(60, 150);  // the source
    EXPECT_EQ(componentTable.size(), 4);
    EXPECT_EQ(findComponent("电源1"), 0);
    EXPECT_EQ(kindCounters[kindCounterSlot("电源")], 0);
    EXPECT_EQ(sourceEmf, 0);
    EXPECT_EQ(sourceInternalResistance, 0);
    ASSERT_EQ(wireTable.size(), 1);
    EXPECT_TEXT_EQ(wireTable[1].endA, "电铃1∧");
    EXPECT_EQ(multimeterIndex, 2);
    EXPECT_EQ(selectedIndex, 4);
    EXPECT_EQ(experimentModified, 1);

    click(370, 350);  // the bell, with its wire
    EXPECT_TRUE(bellList.empty());
    EXPECT_TRUE(wireTable.empty());
    click(700, 200);  // the multimeter
    EXPECT_EQ(multimeterIndex, 0);
    EXPECT_EQ(kindCounters[kindCounterSlot("多用表")], 0);
    click(550, 400);  // the diode: the selected part
    EXPECT_EQ(selectedIndex, 0);
    EXPECT_EQ(componentTable.size(), 1);

    // Counters only grow; the one-only kinds start again at 1.
    place("开关", 100, 500);
    place("电源", 40, 60);
    EXPECT_TEXT_EQ(componentTable[2].id, "开关2");
    EXPECT_TEXT_EQ(componentTable[3].id, "电源1");
    EXPECT_DOUBLE_EQ(sourceEmf, 6);

    // Deleting the last parts clears the experiment.
    choose(DELETE_TOOL);
    for (int i = 0; i < 3; ++i) click(componentTable[1].x + 5, componentTable[1].y + 5);
    EXPECT_TRUE(componentTable.empty());
    EXPECT_TEXT_EQ(main->hint.text(), PLACING_HINT);
    EXPECT_TEXT_EQ(currentTool, "电源");
    EXPECT_TRUE(toolButton("电源").pressed());
}

TEST_F(Editing, ARightClickOpensAnInstrumentsWindowAndDeletingThePartClosesIt) {
    place("电阻箱", 100, 100);
    choose(SELECT_TOOL);
    rightClick(150, 150);
    EXPECT_EQ(resistanceBoxWindowOpen, 1);
    EXPECT_TEXT_EQ(resistanceBoxId, "电阻箱1");
    ASSERT_NE(resistanceBoxWindow, nullptr);
    EXPECT_TRUE(resistanceBoxWindow->exists());
    // Closed, it opens again from the settings panel's resistance value.
    resistanceBoxWindow->destroy();
    EXPECT_EQ(resistanceBoxWindowOpen, 0);
    ui::clickEditBox(*main->resistance);
    EXPECT_EQ(resistanceBoxWindowOpen, 1);
    choose(DELETE_TOOL);
    click(150, 150);
    EXPECT_EQ(resistanceBoxWindowOpen, 0);
    EXPECT_FALSE(resistanceBoxWindow->exists());
    EXPECT_TRUE(componentTable.empty());
}

TEST_F(Editing, ARightClickThatStopsPlacingOverAnInstrumentOpensNoWindow) {
    place("电阻箱", 100, 100);
    place("单流计", 400, 100);
    for (const WirePoint at : {WirePoint{150, 150}, WirePoint{450, 150}}) {
        choose("电源");
        rightClick(at.x, at.y);
        EXPECT_TEXT_EQ(currentTool, SELECT_TOOL);
        EXPECT_EQ(resistanceBoxWindowOpen, 0);
        EXPECT_EQ(meterWindow6Open, 0);
    }
    // The next right click is made with the select tool.
    rightClick(150, 150);
    EXPECT_EQ(resistanceBoxWindowOpen, 1);
    EXPECT_EQ(selectedIndex, 1);
}

TEST_F(Editing, TheSettingsPanelShowsTheSelectedPart) {
    place("电动机", 100, 100);
    place("电源", 400, 100);
    place("变阻器", 100, 300);
    choose(SELECT_TOOL);
    const struct {
        int x;
        int y;
        int hidden;
        const char* category;
        const char* voltageCaption;
        const char* voltage;
        const char* sliderCaption;
        const char* slider;
        const char* resistance;
    } rows[] = {
        {150, 150, 0, "电动机", "额定电压(Ⅴ)：", "6", "额定功率(W)：", "2", "18"},
        {420, 150, 0, "通用直流电源", "电压(Ⅴ)：", "6", "触点位置(%)：", "", "0"},
        {120, 340, 0, "变阻器", "电压(Ⅴ)：", "", "触点位置(%)：", "50", "50"},
        {150, 150, 1, "电动机", "额定电压(Ⅴ)：", "未知", "额定功率(W)：", "未知", "未知"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::gbkToUtf8(r.category));
        const long index = componentAt(r.x, r.y);
        ASSERT_NE(index, 0);
        componentTable[index].valuesHidden = r.hidden;
        click(r.x, r.y);
        EXPECT_EQ(selectedIndex, index);
        EXPECT_TEXT_EQ(main->category->text(), r.category);
        EXPECT_TEXT_EQ(main->name->text(), componentTable[index].label);
        EXPECT_TEXT_EQ(main->voltageCaption->text(), r.voltageCaption);
        EXPECT_TEXT_EQ(main->voltage->text(), r.voltage);
        EXPECT_TEXT_EQ(main->sliderCaption->text(), r.sliderCaption);
        EXPECT_TEXT_EQ(main->slider->text(), r.slider);
        EXPECT_TEXT_EQ(main->resistance->text(), r.resistance);
        EXPECT_EQ(main->resistance->disabled(), r.hidden == 1);
    }
}

TEST_F(Editing, TheBenchAndHintBoxFollowTheWindowSize) {
    place("开关", 20, 20);
    main->window.setWidth(900);
    main->window.setHeight(700);
    EXPECT_EQ(main->bench.width(), 900 - MainWindow::BOX_WIDTH - MainWindow::PANEL_WIDTH);
    EXPECT_EQ(main->bench.height(), 700 - MainWindow::BENCH_TOP - MainWindow::HINT_HEIGHT);
    EXPECT_EQ(main->back.width(), main->bench.width());
    EXPECT_EQ(main->back.height(), main->bench.height());
    EXPECT_EQ(main->hint.top(), 700 - MainWindow::HINT_HEIGHT);
    EXPECT_EQ(main->hint.width(), 900 - MainWindow::BOX_WIDTH);
    // Redrawn: the switch shows on the bench at its new size.
    EXPECT_NE(main->bench.canvas().pixel(20 + 76, 20 + 60), ui::WHITE);
}

// The bounding box of what is drawn on a canvas (its pixels that are not
// white) and how many pixels that is.
struct Drawn {
    int left = 0, top = 0, right = -1, bottom = -1;  // right and bottom included
    long pixels = 0;
};
Drawn drawnOn(const ui::Canvas& canvas) {
    Drawn d{canvas.width(), canvas.height(), -1, -1, 0};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) == ui::WHITE) continue;
            ++d.pixels;
            d.left = std::min(d.left, x);
            d.top = std::min(d.top, y);
            d.right = std::max(d.right, x);
            d.bottom = std::max(d.bottom, y);
        }
    return d;
}

// The eight places at the edges and corners of the bench.
struct EdgePlace {
    const char* where;
    int x, y;
};
std::vector<EdgePlace> edgePlaces(int w, int h) {
    return {{"top left", 0, 0},          {"top", w / 2, 0},          {"top right", w - 1, 0},
            {"right", w - 1, h / 2},     {"bottom right", w - 1, h - 1}, {"bottom", w / 2, h - 1},
            {"bottom left", 0, h - 1},   {"left", 0, h / 2}};
}

TEST_F(Editing, APartPlacedAtAnEdgeMovesWhollyIntoSightByTheLeastAmount) {
    labelsShown = 1;
    setRandomSource([](int lo, int) { return lo; });  // the multimeter's needle rests alike
    const int w = main->bench.width();
    const int h = main->bench.height();
    // How far a part's drawing may stay from the edge it was moved to: the
    // top of a label's letters lies a little below the top of its line.
    constexpr int NEAR = 4;
    // A small part, a large one, and the multimeter, which is centred on the
    // click, with its probes and their leads.
    for (const char* kind : {"电阻", "双流表", "多用表"}) {
        // In the middle of the bench the part lies where the click puts it.
        clearExperiment();
        place(kind, w / 2, h / 2);
        const int ruleX = componentTable[1].x - w / 2;
        const int ruleY = componentTable[1].y - h / 2;
        const Drawn whole = drawnOn(main->bench.canvas());
        ASSERT_GT(whole.pixels, 0);
        for (const EdgePlace& c : edgePlaces(w, h)) {
            SCOPED_TRACE(testing::gbkToUtf8(kind) + " at the " + c.where);
            clearExperiment();
            place(kind, c.x, c.y);
            const ComponentRecord& part = componentTable[1];
            const Drawn shown = drawnOn(main->bench.canvas());
            // Nothing of it is cut off.
            EXPECT_EQ(shown.pixels, whole.pixels);
            // Where the click's rule would cut it, it moved in just as far as
            // the edge.
            const int atX = c.x + ruleX;
            const int atY = c.y + ruleY;
            if (part.x > atX) {
                EXPECT_LE(shown.left, NEAR);
            } else if (part.x < atX) {
                EXPECT_GE(shown.right, w - 1 - NEAR);
            }
            if (part.y > atY) {
                EXPECT_LE(shown.top, NEAR);
            } else if (part.y < atY) {
                EXPECT_GE(shown.bottom, h - 1 - NEAR);
            }
            if (part.kind != "多用表") continue;
            // Both probes can be taken by their handles with the mouse and
            // carried 20 pixels towards the middle.
            choose(SELECT_TOOL);
            for (int probe : {1, 2}) {
                const int tipX = probe == 1 ? part.probe1X : part.probe2X;
                const int tipY = probe == 1 ? part.probe1Y : part.probe2Y;
                const WirePoint handle{tipX + (probe == 1 ? 10 : -10), tipY - 10};
                const int stepX = c.x < w / 2 ? 20 : -20;
                ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftDown, handle.x, handle.y);
                ui::sendPlatformMouse(main->bench, ui::MouseAction::Move, handle.x + stepX, handle.y - 20);
                ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftUp, handle.x + stepX, handle.y - 20);
                EXPECT_EQ(probe == 1 ? part.probe1X : part.probe2X, tipX + stepX) << "probe " << probe;
                EXPECT_EQ(probe == 1 ? part.probe1Y : part.probe2Y, tipY - 20) << "probe " << probe;
            }
        }
    }
    setRandomSource(nullptr);
}

// Labels are a setting the user may turn on at any time, and parts cannot be
// moved: a part placed at the top while labels are hidden keeps room for its
// label, which then shows whole.
TEST_F(Editing, APartPlacedAtTheTopWithLabelsHiddenShowsItsWholeLabelOnceTheyAreShown) {
    const int w = main->bench.width();
    const int h = main->bench.height();
    ui::MenuBar& menu = main->menu;
    const int showLabels = main->labelItems[0];
    const int hideLabels = main->labelItems[1];
    // The source's label stands highest above its picture, the resistor's
    // and the lamp's lower.
    for (const char* kind : {"电源", "电阻", "电灯"}) {
        SCOPED_TRACE(testing::gbkToUtf8(kind));
        ui::pressMenuItem(menu, showLabels);
        clearExperiment();
        place(kind, w / 2, h / 2);
        const Drawn whole = drawnOn(main->bench.canvas());
        ui::pressMenuItem(menu, hideLabels);
        clearExperiment();
        place(kind, w / 2, 0);
        const Drawn bare = drawnOn(main->bench.canvas());
        ASSERT_LT(bare.pixels, whole.pixels);
        ui::pressMenuItem(menu, showLabels);
        EXPECT_EQ(drawnOn(main->bench.canvas()).pixels, whole.pixels);
        EXPECT_LE(drawnOn(main->bench.canvas()).top, 4);
    }
}

// The source stepped by double clicks through its eight types at each edge
// and corner: where a picture grows past an edge, the whole source moves in
// with its label and posts until it shows, by the least amount, and its
// wires stay on its posts.
TEST_F(Editing, ASourceSteppedAtAnEdgeStaysWhollyInSightWithItsWires) {
    const int w = main->bench.width();
    const int h = main->bench.height();
    for (const EdgePlace& c : edgePlaces(w, h)) {
        SCOPED_TRACE(c.where);
        clearExperiment();
        place("电源", c.x, c.y);
        place("电阻", w / 2 - 60, h / 2);
        wire(post("电源1∧"), post("电阻1∧"));
        wire(post("电阻1∨"), post("电源1∨"));
        choose(SELECT_TOOL);
        const ComponentRecord& source = componentTable[1];
        for (int step = 1; step <= 8; ++step) {
            SCOPED_TRACE("to type " + std::to_string((source.state + 1) % 8));
            const ComponentRecord before = source;
            const ui::Rect was = benchBox(before);
            doubleClick((before.x + was.right) / 2, (before.y + was.bottom) / 2);  // the picture's middle
            ASSERT_EQ(source.state, step % 8);
            // Against the new picture where the old one stood.
            ComponentRecord unmoved = source;
            unmoved.x = before.x;
            unmoved.y = before.y;
            expectMovedInByTheLeast(benchBox(unmoved), benchBox(source));
            const WirePoint label = labelPosition(source);
            EXPECT_TRUE(label.x >= 0 && label.y >= 0 && label.x < w && label.y < h);
            const std::vector<PostSpot> posts = postSpots(source);
            ASSERT_EQ(posts.size(), 2u);
            for (const PostSpot& p : posts)
                EXPECT_TRUE(p.anchor.x >= 0 && p.anchor.y >= 0 && p.anchor.x < w && p.anchor.y < h);
            // Both wires end on the posts of their terminals.
            ASSERT_EQ(wireTable.size(), 2);
            for (const WireRecord& wire : wireTable) {
                EXPECT_EQ(wire.points[1], post(wire.endA).anchor) << testing::gbkToUtf8(wire.endA);
                EXPECT_EQ(wire.points[wire.points.size()], post(wire.endB).anchor) << testing::gbkToUtf8(wire.endB);
            }
        }
    }
}

// A probe let go over the tool box, the settings panel, the hint box, the
// toolbar or beyond the window stops at the bench's edge with all of it in
// sight, and can be taken again.
TEST_F(Editing, AProbeLetGoOutsideTheBenchStopsAtItsEdge) {
    const int w = main->bench.width();
    const int h = main->bench.height();
    const int windowWidth = main->window.width();
    const int windowHeight = main->window.height();
    constexpr int left = MainWindow::BOX_WIDTH, top = MainWindow::BENCH_TOP;  // the bench in the window
    place("多用表", w / 2, h / 2 - 150);
    choose(SELECT_TOOL);
    const struct {
        const char* where;
        WirePoint at;  // where the pointer lets go, in bench pixels
    } drops[] = {
        {"the tool box", {-40, h / 2}},
        {"the settings panel", {w + 60, h / 2}},
        {"the hint box", {w / 2, h + 30}},
        {"the hint box by the panel", {w + 60, h + 30}},
        {"the toolbar", {w / 2, -10}},
        {"left of the window", {-left - 100, h / 3}},
        {"right of the window", {windowWidth - left + 100, h / 3}},
        {"above the window", {w / 3, -top - 100}},
        {"below the window", {w / 3, windowHeight - top + 100}},
    };
    auto platformDrag = [this](WirePoint from, WirePoint to) {
        ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftDown, from.x, from.y);
        for (int step = 1; step <= 4; ++step)
            ui::sendPlatformMouse(main->bench, ui::MouseAction::Move, from.x + (to.x - from.x) * step / 4,
                                  from.y + (to.y - from.y) * step / 4);
        ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftUp, to.x, to.y);
    };
    ComponentRecord& m = componentTable[multimeterIndex];
    for (int probe : {1, 2}) {
        int32_t& tipX = probe == 1 ? m.probe1X : m.probe2X;
        int32_t& tipY = probe == 1 ? m.probe1Y : m.probe2Y;
        // Taken by its handle, up from the tip and away from the body.
        const WirePoint grab{probe == 1 ? 12 : -12, -12};
        for (const auto& d : drops) {
            SCOPED_TRACE("probe " + std::to_string(probe) + " over " + d.where);
            platformDrag({tipX + grab.x, tipY + grab.y}, d.at);
            EXPECT_EQ(probeInHand, 0);
            // It stops at the edge it went past, and on the other axis lies
            // where it was carried.
            ComponentRecord carried = m;
            (probe == 1 ? carried.probe1X : carried.probe2X) = d.at.x - grab.x;
            (probe == 1 ? carried.probe1Y : carried.probe2Y) = d.at.y - grab.y;
            expectMovedInByTheLeast(probeBox(carried, probe), probeBox(m, probe));
            // Taken again by its handle and carried back into the bench.
            const WirePoint back{w / 2 + (probe == 1 ? 60 : -60), h / 2 + 100};
            platformDrag({tipX + grab.x, tipY + grab.y}, {back.x + grab.x, back.y + grab.y});
            EXPECT_EQ(tipX, back.x);
            EXPECT_EQ(tipY, back.y);
        }
    }
}

// Probes on posts near the top edge of the bench, lifted off a live circuit
// by a resistance range: a probe with no room above its post stands below it
// instead; each shows whole and touches no post. A tip let go on a post near
// an edge stays there, though part of its probe reaches past the edge.
TEST_F(Editing, ProbesLiftedNearTheTopOfTheBenchStayInSightAndOffThePosts) {
    const int w = main->bench.width();
    const int h = main->bench.height();
    const struct {
        const char* what;
        std::function<void()> build;  // the source and what the red probe goes onto
        const char* redOn;
    } rows[] = {
        {"the source at the top", [&] { place("电源", w / 2, 0); }, "电源1∧"},
        {"the source at the top right", [&] { place("电源", w - 1, 0); }, "电源1∨"},
        // Pushed just into sight, the tip would lie on the post again.
        {"a switch a little below the top",
         [&] {
             place("电源", w / 2, h / 2);
             place("开关", 200, 20);
             wire(post("电源1∧"), post("开关1∨"));
         },
         "开关1∨"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        clearExperiment();
        r.build();
        place("多用表", w / 2, h / 2 - 150);
        componentById("多用表1").state = 4;  // an ohm range
        choose(SELECT_TOOL);
        const PostSpot red = post(r.redOn);
        const PostSpot black = post(r.redOn == std::string("电源1∨") ? "电源1∧" : "电源1∨");
        moveProbe(1, red.anchor);
        const ComponentRecord& m = componentById("多用表1");
        EXPECT_EQ((WirePoint{m.probe1X, m.probe1Y}), red.anchor);
        EXPECT_EQ(probeContacts(), (Contacts{{"多用表1∧", red.terminal}}));
        moveProbe(2, black.anchor);
        ASSERT_TRUE(probeContacts().empty());
        for (int probe : {1, 2}) {
            SCOPED_TRACE("probe " + std::to_string(probe));
            EXPECT_TRUE(inBench(probeBox(m, probe)));
            PostSpot touched;
            const WirePoint tip = probe == 1 ? WirePoint{m.probe1X, m.probe1Y} : WirePoint{m.probe2X, m.probe2Y};
            EXPECT_EQ(postAt(tip.x, tip.y, touched, multimeterIndex), 0) << testing::gbkToUtf8(touched.terminal);
        }
    }
}

// After an edit that moves, adds or takes away posts under resting probe
// tips, the bench shows what a fresh solve of it as it stands shows: the
// contacts written from where the tips rest, then solved. The tips that
// stood on a post that moved went with it.
TEST_F(Editing, AfterAnEditUnderRestingProbesTheBenchShowsWhatAFreshSolveShows) {
    const int w = main->bench.width();
    const int h = main->bench.height();
    auto platformClick = [this](WirePoint at) {
        ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftDown, at.x, at.y);
        ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftUp, at.x, at.y);
    };
    // The middle of the source's picture.
    auto onSource = [] {
        const ComponentRecord& source = componentById("电源1");
        const ui::Rect box = benchBox(source);
        return WirePoint{(source.x + box.right) / 2, (source.y + box.bottom) / 2};
    };
    auto stepSource = [&](int steps) {
        for (int i = 0; i < steps; ++i) doubleClick(onSource().x, onSource().y);
    };
    auto stepSourceByPlatform = [&] {
        ui::sendPlatformMouse(main->bench, ui::MouseAction::DoubleClick, onSource().x, onSource().y);
    };
    // Selected, then turned round with the settings panel's polarity control.
    auto turnSource = [&] {
        platformClick(onSource());
        ui::pressButton(*main->polarity);
    };
    // The multimeter on a range, then its tips resting at two points.
    auto multimeter = [&](int range, WirePoint red, WirePoint black) {
        place("多用表", 1000, 300);
        componentById("多用表1").state = range;
        choose(SELECT_TOOL);
        moveProbe(1, red);
        moveProbe(2, black);
    };
    auto onPosts = [&](int range) { multimeter(range, post("电源1∧").anchor, post("电源1∨").anchor); };
    constexpr int VOLTS_10 = 15, OHMS_X1 = 6;
    const WirePoint resistorAt{300, 300};
    const WirePoint lampAt{300, 500};

    const struct {
        const char* what;
        std::function<void()> build;  // the bench with the tips resting
        size_t contactsBefore;
        std::function<void()> edit;   // through the main window's events
        const char* reading;          // the multimeter's words in the hint after it
    } rows[] = {
        {"a general source stepped to one dry cell",
         [&] {
             place("电源", 300, 200);
             onPosts(VOLTS_10);
         },
         2, stepSourceByPlatform, "多用表1两端实际电压为1.5伏特"},
        // Within the general source's reach of its post but beyond the dry
        // cell's: the tip goes onto the new post's point.
        {"a general source stepped to one dry cell, the red tip resting 9 px right of its + post",
         [&] {
             place("电源", 300, 200);
             const WirePoint plus = post("电源1∧").anchor;
             multimeter(VOLTS_10, {plus.x + 9, plus.y}, post("电源1∨").anchor);
         },
         2, stepSourceByPlatform, "多用表1两端实际电压为1.5伏特"},
        // No wire and, before the edit, no tip on the part.
        {"a general source stepped to one dry cell whose posts come under resting tips",
         [&] {
             place("电源", 300, 200);
             ComponentRecord cell = componentById("电源1");
             cell.state = 1;
             const std::vector<PostSpot> posts = postSpots(cell);  // + then -
             multimeter(VOLTS_10, posts[0].anchor, posts[1].anchor);
         },
         0, stepSourceByPlatform, "多用表1两端实际电压为1.5伏特"},
        {"a storage cell turned round, its posts coming down under tips resting just below their reach",
         [&] {
             place("电源", 300, 200);
             choose(SELECT_TOOL);
             stepSource(5);
             const std::vector<PostSpot> posts = postSpots(componentById("电源1"));  // - then +
             multimeter(VOLTS_10, {posts[0].anchor.x, posts[0].bottom}, {posts[1].anchor.x, posts[1].bottom});
         },
         0, turnSource, "多用表1两端实际电压为2伏特"},
        {"four dry cells stepped to the first storage cell at the bottom edge, which it grows past",
         [&] {
             place("电源", w / 4, h - 1);
             choose(SELECT_TOOL);
             stepSource(4);
             onPosts(VOLTS_10);
         },
         2, stepSourceByPlatform, "多用表1两端实际电压为2伏特"},
        {"the third storage cell stepped back to the general source",
         [&] {
             place("电源", 300, 200);
             choose(SELECT_TOOL);
             stepSource(7);
             onPosts(VOLTS_10);
         },
         2, stepSourceByPlatform, "多用表1两端实际电压为6伏特"},
        // The storage cell turned round stands its posts lower: tips at the
        // top of its posts would be left above them.
        {"a storage cell turned round",
         [&] {
             place("电源", 300, 200);
             choose(SELECT_TOOL);
             stepSource(5);
             const WirePoint plus = post("电源1∧").anchor, minus = post("电源1∨").anchor;
             multimeter(VOLTS_10, {plus.x, plus.y - 10}, {minus.x, minus.y - 10});
         },
         2, turnSource, "多用表1负极电势大于正极电势"},
        {"a resistor placed with its leads under the tips",
         [&] { multimeter(OHMS_X1, {resistorAt.x + 5, resistorAt.y + 12}, {resistorAt.x + 114, resistorAt.y + 12}); },
         0,
         [&] {
             choose("电阻");
             platformClick(resistorAt);
         },
         "多用表1两表笔之间元件的实际电阻为：100欧姆"},
        // The resistor's leads lie over the lamp's posts.
        {"a resistor deleted from over a lamp's posts",
         [&] {
             place("电灯", lampAt.x, lampAt.y);
             place("电阻", lampAt.x + 17, lampAt.y + 78);
             multimeter(OHMS_X1, post("电阻1∧").anchor, post("电阻1∨").anchor);
         },
         2,
         [&] {
             choose(DELETE_TOOL);
             platformClick({lampAt.x + 17 + 60, lampAt.y + 78 + 12});
         },
         "多用表1两表笔之间元件的实际电阻为：10欧姆"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        clearExperiment();
        r.build();
        ASSERT_EQ(probeContacts().size(), r.contactsBefore);
        r.edit();
        const Shown afterEdit = expectShownAsAFreshSolveShowsIt();
        EXPECT_TRUE(containsText(afterEdit.hint, r.reading)) << testing::gbkToUtf8(afterEdit.hint);
    }
}

// A resistance measurement refused because the source lies between the tips
// lifts them 25 px (below their posts where there is no room above) and
// measures again where they come to rest, lifting them again while it is
// refused, until they measure or a tip touches nothing. The bench then shows
// what a fresh solve of it shows, and an edit elsewhere (a switch placed far
// away, then closed) moves no tip and changes no reading.
TEST_F(Editing, ProbesLiftedOffALiveCircuitMeasureWhereTheyComeToRest) {
    const int w = main->bench.width();
    const int h = main->bench.height();
    constexpr int OHMS_X1 = 6, NO_MEASUREMENT = 7;
    const std::string hundredOhms = "多用表1两表笔之间元件的实际电阻为：100欧姆";
    // Resistors at x 300 from the row y down by 25 px, each across the
    // source at (700, 600).
    auto resistors = [&](int y, int count) {
        place("电源", 700, 600);
        for (int i = 0; i < count; ++i) place("电阻", 300, y + 25 * i);
        for (int i = 1; i < count; ++i)
            for (const char* mark : {"∧", "∨"})
                wire(post("电阻" + std::to_string(i) + mark), post("电阻" + std::to_string(i + 1) + mark));
        const std::string lowest = "电阻" + std::to_string(count);
        wire(post("电源1∧"), post(lowest + "∧"));
        wire(post(lowest + "∨"), post("电源1∨"));
    };
    // The source and 电阻1 at (300, 300) wired into a loop, 电阻2 at
    // (300, 275) wired across 电阻1 or not.
    auto pair = [&](bool parallel) {
        place("电源", 700, 600);
        place("电阻", 300, 300);
        place("电阻", 300, 275);
        wire(post("电源1∧"), post("电阻1∧"));
        wire(post("电阻1∨"), post("电源1∨"));
        if (!parallel) return;
        wire(post("电阻1∧"), post("电阻2∧"));
        wire(post("电阻1∨"), post("电阻2∨"));
    };
    // A stack reaching the bench's bottom row: each 25 px step up or down
    // meets a live post as long as the probe shows.
    const int stackTop = 20 + (h - 24 - 20) % 25;
    const int stackCount = (h - 24 - stackTop) / 25 + 1;

    const struct {
        const char* what;
        std::function<void()> bench;
        std::string measured;  // the resistor whose posts the tips go onto
        bool byRangeSwitch;    // measured by the window's range switch, else by dropping the second tip
        int rise;              // how far the tips come to rest above its posts
        Contacts contacts;
        const char* reading;   // the multimeter's words in the hint, or "" for a dark meter
    } rows[] = {
        {"a lone resistor 25 px above", [&] { pair(false); }, "电阻1", false, 25,
         {{"多用表1∧", "电阻2∧"}, {"多用表1∨", "电阻2∨"}}, hundredOhms.c_str()},
        {"a resistor in parallel 25 px above: lifted twice", [&] { pair(true); }, "电阻1", false, 50, {}, ""},
        {"the window's range switch onto ohms, a lone resistor 25 px above", [&] { pair(false); }, "电阻1", true, 25,
         {{"多用表1∧", "电阻2∧"}, {"多用表1∨", "电阻2∨"}}, hundredOhms.c_str()},
        // Lifted up the stack to the top, then set down below the posts.
        {"live posts every 25 px up to the top", [&] { resistors(20, 13); }, "电阻13", false, -25, {}, ""},
        // Up to the top and down to the bottom on live posts: then the row
        // nearest the posts measured that touches none, 9 px above them.
        {"live posts every 25 px from top to bottom", [&] { resistors(stackTop, stackCount); },
         "电阻" + std::to_string(stackCount / 2), false, 9, {}, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        clearExperiment();
        r.bench();
        // The multimeter on an ohm range, or one that measures nothing, its
        // red tip on the resistor's left post, the black one then going onto
        // its right post.
        const PostSpot left = post(r.measured + "∧"), right = post(r.measured + "∨");
        place("多用表", 1000, 300);
        componentById("多用表1").state = r.byRangeSwitch ? NO_MEASUREMENT : OHMS_X1;
        choose(SELECT_TOOL);
        moveProbe(1, left.anchor);
        moveProbe(2, right.anchor);
        if (r.byRangeSwitch) {
            // Through the multimeter window opened by a right click on the meter.
            rightClick(1000, 300);
            ASSERT_EQ(multimeterWindowOpen, 1);
            ui::sendMouse(multimeterFaceCanvas(), ui::MouseAction::LeftDown, 210, 500);  // one step back
            ui::sendMouse(multimeterFaceCanvas(), ui::MouseAction::LeftUp, 210, 500);
            EXPECT_EQ(componentById("多用表1").state, OHMS_X1);
        }
        const ComponentRecord& m = componentById("多用表1");
        EXPECT_EQ((WirePoint{m.probe1X, m.probe1Y}), (WirePoint{left.anchor.x, left.anchor.y - r.rise}));
        EXPECT_EQ((WirePoint{m.probe2X, m.probe2Y}), (WirePoint{right.anchor.x, right.anchor.y - r.rise}));
        EXPECT_EQ(probeContacts(), r.contacts);
        EXPECT_EQ(m.energised, *r.reading != 0 ? 1 : 0);
        if (*r.reading != 0) {
            EXPECT_TRUE(containsText(main->hint.text(), r.reading)) << testing::gbkToUtf8(main->hint.text());
        }
        const Shown lifted = expectShownAsAFreshSolveShowsIt();
        const ComponentRecord meter = m;

        // Edits elsewhere: a switch placed far away, then closed.
        place("开关", w - 200, 40);
        choose(SELECT_TOOL);
        doubleClick(w - 130, 70);
        ASSERT_EQ(componentById("开关1").state, 1);
        const Shown after = expectShownAsAFreshSolveShowsIt();
        EXPECT_EQ(componentById("多用表1"), meter);
        std::vector<std::string> linesOfTheRest;
        for (const std::string& line : after.lines)
            if (!startsWith(line, "开关1 ")) linesOfTheRest.push_back(line);
        EXPECT_TEXTS_EQ(linesOfTheRest, lifted.lines);
        EXPECT_TEXT_EQ(after.hint, lifted.hint);
    }
}

class StoredSettings : public MainScreen {
protected:
    std::vector<std::pair<std::string, std::string>> storedSettings() const override {
        return {{WIRE_WIDTH_SETTING, "C"}, {LABELS_SETTING, ""}, {FIRE_SETTING, "1"}, {POLARITY_SETTING, "0"}};
    }
};

TEST_F(StoredSettings, AreReadAtStartAndWrittenWhenChosen) {
    EXPECT_EQ(wireWidth, 5);
    EXPECT_EQ(labelsShown, 0);
    EXPECT_EQ(fireEffectOn, 1);
    EXPECT_EQ(diagramPolarity, 0);
    ui::MenuBar& menu = main->menu;
    EXPECT_TRUE(menu.checked(main->wireWidthItems[2]));
    EXPECT_FALSE(menu.checked(main->wireWidthItems[1]));
    EXPECT_TRUE(menu.checked(main->labelItems[1]));
    EXPECT_TRUE(menu.checked(main->fireItems[0]));

    const struct {
        int item;
        const std::string* setting;
        const char* stored;
    } choices[] = {
        {main->wireWidthItems[0], &WIRE_WIDTH_SETTING, "X"}, {main->wireWidthItems[1], &WIRE_WIDTH_SETTING, ""},
        {main->wireWidthItems[3], &WIRE_WIDTH_SETTING, "T"}, {main->labelItems[0], &LABELS_SETTING, "1"},
        {main->fireItems[1], &FIRE_SETTING, ""},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(testing::gbkToUtf8(menu.itemCaption(c.item)));
        ui::pressMenuItem(menu, c.item);
        EXPECT_TEXT_EQ(ui::readSetting(*c.setting), c.stored);
        EXPECT_TRUE(menu.checked(c.item));
    }
    EXPECT_EQ(wireWidth, 6);
    EXPECT_FALSE(menu.checked(main->wireWidthItems[1]));
    EXPECT_EQ(labelsShown, 1);
    EXPECT_FALSE(menu.checked(main->labelItems[1]));
    EXPECT_EQ(fireEffectOn, 0);
    EXPECT_FALSE(menu.checked(main->fireItems[0]));
}

TEST(WireWidthSetting, ValuesAndWidths) {
    const std::pair<const char*, int> pairs[] = {{"X", 3}, {"", 4}, {"C", 5}, {"T", 6}};
    for (const auto& [value, width] : pairs) {
        EXPECT_EQ(wireWidthOfSetting(value), width);
        EXPECT_EQ(settingOfWireWidth(width), value);
    }
    EXPECT_EQ(wireWidthOfSetting("Q"), 4);
}

}  // namespace
}  // namespace tess
