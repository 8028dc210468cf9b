// The circuit diagram's symbol pictures, loaded while the diagram window is
// open.
#include "diagram/drawing/drawing.hpp"
#include "resources/resources.hpp"

namespace tess {

namespace {
constexpr long SYMBOL_COUNT = sizeof(SYMBOL_IMAGE_PATHS) / sizeof(SYMBOL_IMAGE_PATHS[0]);
static_assert(SYMBOL_COUNT == 63);

Table<ui::Picture> emptySlots() {
    Table<ui::Picture> table("symbolPictures");
    table.reset(SYMBOL_COUNT);
    return table;
}
}  // namespace

Table<ui::Picture> symbolPictures = emptySlots();

void loadSymbolPictures() {
    initResources();
    for (long n = 1; n <= SYMBOL_COUNT; ++n) symbolPictures[n] = ui::loadPicture(SYMBOL_IMAGE_PATHS[n - 1]);
}

void unloadSymbolPictures() {
    for (ui::Picture& picture : symbolPictures) picture.unload();
}

}  // namespace tess
