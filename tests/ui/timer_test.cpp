// Timers: ticks, stopping, and ticks inside modal loops.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/ui/ui_fixture.hpp"

namespace tess::ui {
namespace {

class TimerTest : public testing::UiTest {};

// Handles events until the condition holds or two seconds have passed.
bool waitUntil(const std::function<bool()>& condition) {
    // The deadline is fixed once, so the two-second limit counts from the call and not from each
    // pass.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        // The condition is checked before the deadline, so a condition that already holds returns
        // true without handling any events.
        if (std::chrono::steady_clock::now() > deadline) return false;
        processPendingEvents();
        // Sleeping 1 ms between passes lets the timers fall due without the loop spinning at full
        // speed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(TimerTest, TicksUntilStopped) {
    Timer timer;
    timer.setPeriod(5);
    EXPECT_EQ(timer.period(), 5);
    int ticks = 0;
    timer.onTick([&] {
        // The handler stops the timer on its third tick.
        if (++ticks == 3) timer.stop();  // stopping from inside the handler holds
    });
    timer.start();
    EXPECT_TRUE(timer.running());
    ASSERT_TRUE(waitUntil([&] { return ticks >= 3; }));
    EXPECT_FALSE(timer.running());
    // 30 ms is six 5 ms periods, so if the stop had not held, more ticks would be counted by the
    // next line.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    processPendingEvents();
    EXPECT_EQ(ticks, 3);
}

// The handler runs a modal loop, and the timer has to go on ticking inside that loop, re-entering
// the same handler.
TEST_F(TimerTest, TicksKeepArrivingWhileItsHandlerShowsAModalDialog) {
    Timer timer;
    timer.setPeriod(5);
    Window dialog(200, 100);
    int ticksInDialog = 0;
    bool inDialog = false;
    bool dialogReturned = false;
    timer.onTick([&] {
        // inDialog tells a nested tick from the outer one; the third nested tick destroys the
        // dialog, which ends runModal in the outer tick.
        if (inDialog) {
            if (++ticksInDialog == 3) dialog.destroy();
            return;
        }
        // Ticks that arrive after the dialog has returned, but before the stop below, must not
        // open it a second time.
        if (dialogReturned) return;
        inDialog = true;
        dialog.runModal();
        inDialog = false;
        dialogReturned = true;
    });
    timer.start();
    EXPECT_TRUE(waitUntil([&] { return dialogReturned; }));
    timer.stop();
    EXPECT_EQ(ticksInDialog, 3);
    EXPECT_FALSE(dialog.exists());
}

TEST_F(TimerTest, PendingEventsRunFromInsideAHandler) {
    // The slow timer's handler lets the fast timer tick by handling events.
    Timer slow;
    Timer fast;
    slow.setPeriod(5);
    fast.setPeriod(1);
    int fastTicks = 0;
    // -1 marks that the slow handler has not finished yet; waitUntil below waits for it to become
    // 0 or more.
    int fastTicksInsideSlow = -1;
    fast.onTick([&] { ++fastTicks; });
    slow.onTick([&] {
        // The slow timer stops itself first so that its own ticks cannot re-enter this handler
        // while the loop below handles events.
        slow.stop();
        fast.start();
        const int before = fastTicks;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        // For 50 ms, pending events are handled every 2 ms, which gives the 1 ms fast timer the
        // chance to tick while this handler is still running.
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            processPendingEvents();
        }
        fastTicksInsideSlow = fastTicks - before;
        fast.stop();
    });
    slow.start();
    ASSERT_TRUE(waitUntil([&] { return fastTicksInsideSlow >= 0; }));
    EXPECT_GT(fastTicksInsideSlow, 0);
}

}  // namespace
}  // namespace tess::ui
