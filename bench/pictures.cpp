// The bench's picture slots, the meters' needle segments and the loading of
// what the bench draws from at the main window's first activation.
#include "bench/bench.hpp"
#include "model/kinds.hpp"
#include "resources/resources.hpp"

namespace tess {

namespace {

// Gives a picture table its slot count at static initialisation, so slotPicture can be asked
// before any picture is loaded; loadSlots later resets the table to the number of paths it is
// given.
Table<ui::Picture> slots(const char* name, long count) {
    Table<ui::Picture> table(name);
    table.reset(count);
    return table;
}

// Copies each row of NEEDLE_SEGMENT_TABLE, in order, into one Segment built from the row's first
// four values.
Table<Segment> carriedNeedleSegments() {
    Table<Segment> table("needleSegmentTable");
    for (const auto& row : NEEDLE_SEGMENT_TABLE) table.append({row[0], row[1], row[2], row[3]});
    return table;
}

// Slots are numbered from 1, so path i goes into slot i + 1. The reset to N replaces the count set
// at static initialisation.
template <size_t N>
void loadSlots(Table<ui::Picture>& table, const char* const (&paths)[N]) {
    table.reset(static_cast<long>(N));
    for (size_t i = 0; i < N; ++i) table[static_cast<long>(i) + 1] = ui::loadPicture(paths[i]);
}

// The values are taken as pairs: 10 ints give count 5. An odd last value is appended to path but
// not counted.
template <size_t N>
void loadPath(Table<int32_t>& path, int32_t& count, const int (&ints)[N]) {
    path.clear();
    for (int v : ints) path.append(v);
    count = static_cast<int32_t>(N / 2);
}

}  // namespace

Table<ui::Picture> componentImages = slots("componentImages", 56);
ui::Picture fireImage;
Table<ui::Picture> benchSwitchImages = slots("benchSwitchImages", 20);
Table<ui::Picture> benchScrewImages = slots("benchScrewImages", 10);
Table<ui::Picture> benchMultimeterImages = slots("benchMultimeterImages", 2);
Table<ui::Picture> dialFaceImages = slots("dialFaceImages", 3);
const Table<Segment> needleSegmentTable = carriedNeedleSegments();

// Slots are numbered from 1, so 0, negative slots and slots past the table's size give nullptr
// instead of indexing the table.
const ui::Picture* slotPicture(const Table<ui::Picture>& pictures, long slot) {
    return slot >= 1 && slot <= pictures.size() ? &pictures[slot] : nullptr;
}

void onMainWindowFirstActivated() {
    // initResources runs before any picture or path is loaded.
    initResources();
    loadSlots(componentImages, COMPONENT_IMAGE_PATHS);
    fireImage = ui::loadPicture(FIRE_IMAGE_PATH);
    loadSlots(benchSwitchImages, BENCH_SWITCH_IMAGE_PATHS);
    loadSlots(benchScrewImages, BENCH_SCREW_IMAGE_PATHS);
    loadSlots(benchMultimeterImages, BENCH_MULTIMETER_IMAGE_PATHS);
    loadSlots(dialFaceImages, DIAL_FACE_IMAGE_PATHS);
    loadPath(probeLead1Path, probeLead1Count, PROBE_LEAD1_PATH);
    loadPath(probeLead2Path, probeLead2Count, PROBE_LEAD2_PATH);
    fillKindNameTable();
}

}  // namespace tess
