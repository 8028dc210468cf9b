// The bench's picture slots and their loading at the main window's first
// activation.
#include "bench/bench.hpp"
#include "bench/carried.hpp"

#include "model/kinds.hpp"

namespace tess {

namespace {

Table<ui::Picture> slots(const char* name, long count) {
    Table<ui::Picture> table(name);
    table.reset(count);
    return table;
}

}  // namespace

Table<ui::Picture> componentImages = slots("componentImages", 56);
ui::Picture fireImage;
Table<ui::Picture> benchSwitchImages = slots("benchSwitchImages", 20);
Table<ui::Picture> benchScrewImages = slots("benchScrewImages", 10);
Table<ui::Picture> benchMultimeterImages = slots("benchMultimeterImages", 2);
Table<ui::Picture> dialFaceImages = slots("dialFaceImages", 3);

void onMainWindowFirstActivated() {
    fillKindNameTable();
}

}  // namespace tess
