// The main window's 100 ms timer: the bell sound and the turning motors.
#include "bench/renderer.hpp"
#include "model/globals.hpp"

namespace tess {

std::string bellSound;

namespace {

// One sound serves every ringing bell: it starts on the first tick after a
// bell began to ring and stops on the first tick after none rings.
void updateBellSound() {
    bool anyBellRinging = false;
    for (const BellRecord& bell : bellList) anyBellRinging = anyBellRinging || bell.ringing == 1;
    if (!anyBellRinging && bellSoundPlaying == 1) {
        stopBellSound();
    } else if (anyBellRinging && bellSoundPlaying == 0) {
        bellSoundPlaying = 1;
        ui::soundPlayer().playLooped(bellSound);
    }
}

// A turning motor shows its next frame every `period` ticks, counting up
// (direction 1) or down through the four frames. True when a frame moved.
bool stepMotorFrames() {
    bool motorFrameMoved = false;
    for (MotorRecord& motor : motorList) {
        if (motor.period <= 0) continue;
        motor.tick += 1;
        if (motor.tick != motor.period) continue;
        motor.tick = 0;
        motorFrameMoved = true;
        if (motor.direction == 1) {
            motor.frame += 1;
            if (motor.frame > 4) motor.frame = 1;
        } else {
            motor.frame -= 1;
            if (motor.frame < 1) motor.frame = 4;
        }
    }
    return motorFrameMoved;
}

}  // namespace

void stopBellSound() {
    bellSoundPlaying = 0;
    ui::soundPlayer().stop();
}

void onMotorTimer() {
    if (solving == 1) return;
    ui::processPendingEvents();
    updateBellSound();
    if (stepMotorFrames()) redrawBench(0);
}

}  // namespace tess
