/*
 * Defines the program-wide tables and values declared in globals.hpp, plus initGlobals to return
 * them to their start state and two lookups of a part by id. The tables are 1-based, so
 * findComponent scans indices 1 to size() and uses 0 to mean "not found". componentById turns that
 * 0 into a fatal stop, so its callers never have to check for a missing part.
 */
#include "model/globals.hpp"

#include <cstdio>
#include <cstdlib>

namespace tess {

Table<ComponentRecord> componentTable("componentTable");
Table<WireRecord> wireTable("wireTable");
Table<WireRecord> freeWireTable("freeWireTable");
Table<MotorRecord> motorList("motorList");
Table<BellRecord> bellList("bellList");
Table<PostUsageRecord> postUsages("postUsages");
Table<int32_t> kindCounters("kindCounters");
TextList kindNameTable("kindNameTable");
Table<int32_t> probeLead1Path("probeLead1Path");
Table<int32_t> probeLead2Path("probeLead2Path");
int32_t probeLead1Count = 0;
int32_t probeLead2Count = 0;
Table<WirePoint> wiringPath("wiringPath");
int32_t wiringActive = 0;

double sourceEmf = 0;
double sourceInternalResistance = 0;
int32_t sourceTypeCopy = 0;
int32_t sourcePolarityCopy = 0;
int32_t shortCircuit = 0;
int32_t solving = 0;
int32_t multimeterIndex = 0;
int32_t selectedIndex = 0;
int32_t experimentModified = 0;
std::string hintText;
std::string currentTool;

int32_t wireWidth = 0;
int32_t labelsShown = 0;
int32_t fireEffectOn = 0;
int32_t diagramPolarity = 0;
int32_t wireColour = 0;
int32_t bellSoundPlaying = 0;

void initGlobals() {
    componentTable.clear();
    wireTable.clear();
    freeWireTable.clear();
    motorList.clear();
    bellList.clear();
    postUsages.clear();
    // These two are sized to KIND_COUNT rather than emptied, because makeComponentId and
    // fillKindNameTable write slots 1 to 15 directly instead of appending.
    kindCounters.reset(KIND_COUNT);
    kindNameTable.reset(KIND_COUNT);
    probeLead1Path.clear();
    probeLead2Path.clear();
    probeLead1Count = probeLead2Count = 0;
    wiringPath.clear();
    wiringActive = 0;

    sourceEmf = sourceInternalResistance = 0;
    sourceTypeCopy = sourcePolarityCopy = 0;
    shortCircuit = solving = multimeterIndex = selectedIndex = experimentModified = 0;
    hintText.clear();
    currentTool.clear();
    wireWidth = labelsShown = fireEffectOn = diagramPolarity = wireColour = bellSoundPlaying = 0;
}

long findComponent(const std::string& id) {
    // The first match wins, so if two parts share an id, the earliest placed one is returned.
    for (long i = 1; i <= componentTable.size(); ++i)
        if (componentTable[i].id == id) return i;
    return 0;
}

ComponentRecord& componentById(const std::string& id) {
    long i = findComponent(id);
    if (i == 0) {
        // The message is flushed before abort so it still reaches stderr when the program stops.
        std::fprintf(stderr, "fatal: no part with the id \"%s\" in componentTable\n", id.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return componentTable[i];
}

}  // namespace tess
