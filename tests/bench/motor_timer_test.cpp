// The 100 ms timer: motor frames, the bell sound, and redraws only when a
// frame moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bench/bench_screen.hpp"

namespace tess {
namespace {

using testing::BenchScreen;
using testing::slotColour;

using MotorTimer = BenchScreen;

TEST_F(MotorTimer, FramesStepEveryPeriodTicksUpOrDownAndOnlyAMovedFrameRedraws) {
    struct Case {
        int period;
        int direction;
        int startFrame;
        std::vector<int> frames;  // the frame after each tick
    };
    // A frame steps once every period ticks, upward when direction is 1 and downward when it is 0,
    // and it wraps within 1 to 4. For example, period 3 from frame 4 holds for two ticks and then
    // wraps to 1 on the third tick. Period 0 never steps.
    const Case cases[] = {
        {1, 1, 1, {2, 3, 4, 1, 2}},
        {1, 0, 1, {4, 3, 2, 1, 4}},
        {3, 1, 4, {4, 4, 1, 1, 1, 2, 2}},
        {3, 0, 2, {2, 2, 1, 1, 1, 4}},
        {6, 1, 3, {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 1}},
        {6, 0, 1, {1, 1, 1, 1, 1, 4, 4}},
        {0, 1, 2, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        build("电动机 x=100 y=100");
        MotorRecord& motor = motorList[1];
        motor.period = c.period;
        motor.direction = c.direction;
        motor.frame = c.startFrame;
        for (size_t tick = 0; tick < c.frames.size(); ++tick) {
            const int before = motor.frame;
            // The shown canvas is marked before each tick. The mark survives a tick only if
            // nothing was redrawn.
            markShownCanvas();
            onMotorTimer();
            const std::string at = "period " + std::to_string(c.period) + " direction " +
                                   std::to_string(c.direction) + " tick " + std::to_string(tick + 1);
            // ASSERT stops the case at the first wrong frame, because every later expectation
            // follows from it.
            ASSERT_EQ(motor.frame, c.frames[tick]) << at;
            const bool moved = c.frames[tick] != before;
            // Only a tick that moves a frame may redraw. A tick that leaves every frame in place
            // keeps the mark.
            EXPECT_EQ(shownCanvasMarked(), !moved) << at;
            if (moved) {
                // A moved motor at (100, 100) shows picture slot 13 + frame at its point (150,
                // 150).
                EXPECT_EQ(shown().pixel(150, 150), slotColour(13 + motor.frame)) << at;
            }
        }
    }
}

TEST_F(MotorTimer, AFastAndASlowMotorRedrawOnEveryTick) {
    build("电动机 x=100 y=100\n电动机 x=400 y=100");
    motorList[1].period = 1;
    motorList[2].period = 6;
    // The period-1 motor moves on every tick, so every tick redraws, even the ticks on which the
    // period-6 motor only counts.
    for (int tick = 1; tick <= 7; ++tick) {
        markShownCanvas();
        onMotorTimer();
        EXPECT_FALSE(shownCanvasMarked()) << tick;
    }
    EXPECT_EQ(motorList[2].frame, 4);  // one step down after six ticks
}

TEST_F(MotorTimer, NothingHappensWhileASolveRuns) {
    build("电动机 x=100 y=100\n电铃");
    motorList[1].period = 1;
    bellList[1].ringing = 1;
    // While a solve runs the tick does nothing at all: no frame step, no tick count, no sound and
    // no redraw.
    solving = 1;
    markShownCanvas();
    onMotorTimer();
    EXPECT_EQ(motorList[1].frame, 1);
    EXPECT_EQ(motorList[1].tick, 0);
    EXPECT_EQ(sound.starts, 0);
    EXPECT_TRUE(shownCanvasMarked());
}

TEST_F(MotorTimer, PendingEventsRunBeforeTheBellsAndMotorsButNotWhileASolveRuns) {
    for (int solvingNow : {1, 0}) {
        build("电动机 x=100 y=100\n电铃");
        motorList[1].period = 1;
        motorList[1].direction = 1;
        bellList[1].ringing = 1;
        solving = solvingNow;
        // A zero-period timer stands for an event queued before the tick.
        ui::Timer queued;
        // A zero period makes the timer due at once, so it is pending when onMotorTimer runs.
        queued.setPeriod(0);
        int ran = 0;
        int frameThen = 0;
        int startsThen = -1;
        queued.onTick([&] {
            ++ran;
            frameThen = motorList[1].frame;
            startsThen = sound.starts;
            // The handler stops its own timer, so the event runs at most once.
            queued.stop();
        });
        queued.start();
        onMotorTimer();
        // This stops the timer in case it never ran, which is the solving case.
        queued.stop();
        const std::string at = "solving " + std::to_string(solvingNow);
        // Pending events run only when no solve is running. When they run, they see frame 1 and no
        // sound start, so they run before the motors step and before the bell sound starts.
        EXPECT_EQ(ran, solvingNow == 1 ? 0 : 1) << at;
        if (ran == 1) {
            EXPECT_EQ(frameThen, 1) << "the motor stepped before the queued event ran";
            EXPECT_EQ(startsThen, 0) << "the bell sound started before the queued event ran";
            EXPECT_EQ(motorList[1].frame, 2);
            EXPECT_EQ(sound.starts, 1);
        }
    }
}

TEST_F(MotorTimer, OneLoopedBellSoundStartsWithTheFirstRingingBellAndStopsAfterTheLast) {
    build("电铃\n电铃");
    // The sound data is checked at the end as the last sound started.
    bellSound = "RIFF bell";
    struct Step {
        int ringing1;
        int ringing2;
        int starts;  // counts after the tick
        int stops;
        int playing;
    };
    // The start and stop counts are cumulative. One looped sound covers any number of ringing
    // bells, and it stops once, only when none rings.
    const Step steps[] = {
        {0, 0, 0, 0, 0},  // nothing rings: nothing to do
        {1, 0, 1, 0, 1},  // the first bell rings: the sound starts
        {1, 1, 1, 0, 1},  // a second bell does not restart it
        {0, 1, 1, 0, 1},  // one bell still rings
        {0, 0, 1, 1, 0},  // the last one stopped: the sound stops
        {0, 0, 1, 1, 0},  // and is not stopped again
        {0, 1, 2, 1, 1},  // a bell rings again
    };
    int tick = 0;
    for (const Step& s : steps) {
        ++tick;
        bellList[1].ringing = s.ringing1;
        bellList[2].ringing = s.ringing2;
        markShownCanvas();
        onMotorTimer();
        EXPECT_EQ(sound.starts, s.starts) << "tick " << tick;
        EXPECT_EQ(sound.stops, s.stops) << "tick " << tick;
        EXPECT_EQ(bellSoundPlaying, s.playing) << "tick " << tick;
        // Bells alone move no frame, so no tick redraws the canvas.
        EXPECT_TRUE(shownCanvasMarked()) << "a bell alone draws nothing, tick " << tick;
    }
    EXPECT_EQ(sound.lastSound, "RIFF bell");
}

}  // namespace
}  // namespace tess
