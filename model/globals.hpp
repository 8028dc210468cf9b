// The experiment while the program runs: the global tables and values.
//
// Everything here is used by the one UI thread only. initGlobals() sets every
// table and value to its state at program start.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.hpp"
#include "model/text.hpp"

namespace tess {

inline constexpr int KIND_COUNT = 15;

extern Table<ComponentRecord> componentTable;
extern Table<WireRecord> wireTable;
extern Table<WireRecord> freeWireTable;
extern Table<MotorRecord> motorList;
extern Table<BellRecord> bellList;
extern Table<PostUsageRecord> postUsages;
extern Table<int32_t> kindCounters;  // 15 slots
extern TextList kindNameTable;       // 15 kinds of the component box
extern Table<int32_t> probeLead1Path;  // (dx, dy) pairs of the lead of probe 1
extern Table<int32_t> probeLead2Path;
extern int32_t probeLead1Count;  // number of points in probeLead1Path
extern int32_t probeLead2Count;
extern Table<WirePoint> wiringPath;  // the wire being drawn
extern int32_t wiringActive;

extern double sourceEmf;
extern double sourceInternalResistance;
extern int32_t sourceTypeCopy;
extern int32_t sourcePolarityCopy;
extern int32_t shortCircuit;
extern int32_t solving;
extern int32_t multimeterIndex;
extern int32_t selectedIndex;
extern int32_t experimentModified;
extern std::string hintText;
extern std::string currentTool;

extern int32_t wireWidth;
extern int32_t labelsShown;
extern int32_t fireEffectOn;
extern int32_t diagramPolarity;
extern int32_t wireColour;
extern int32_t bellSoundPlaying;

// Empties every table, sizes the fixed ones and zeroes every value.
void initGlobals();

// Index of the part with this id in componentTable, first placed first; 0 when
// there is none.
long findComponent(const std::string& id);

// The part with this id; a missing id is a fatal error.
ComponentRecord& componentById(const std::string& id);

}  // namespace tess
