// The instrument windows' open state, and closing them all at once.
#include "bench/bench.hpp"
#include "bench/renderer.hpp"

namespace tess {

int32_t resistanceBoxWindowOpen = 0;
int32_t multimeterWindowOpen = 0;
std::string resistanceBoxId;
int32_t meterWindowLayout = 0;

ui::EditBox* resistanceValueBox = nullptr;

ui::Window* meterWindow6 = nullptr;
ui::Window* meterWindow9 = nullptr;
ui::Window* resistanceBoxWindow = nullptr;
ui::Window* multimeterWindow = nullptr;

MultimeterWindowRoutine drawMultimeterWindowRoutine = nullptr;

// Destroys each of the four windows whose pointer is not null, then zeroes every open flag, clears
// the three window ids and sets the layout back to 0; the window pointers themselves are left as
// they are.
void closeInstrumentWindows() {
    for (ui::Window* window : {meterWindow6, meterWindow9, resistanceBoxWindow, multimeterWindow})
        if (window != nullptr) window->destroy();
    meterWindow6Open = meterWindow9Open = resistanceBoxWindowOpen = multimeterWindowOpen = 0;
    meterWindow6Id.clear();
    meterWindow9Id.clear();
    resistanceBoxId.clear();
    meterWindowLayout = 0;
}

}  // namespace tess
