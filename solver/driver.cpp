// The solve after every change of the circuit: reset the results, decide which
// parts act as wires, build the net lines, run the source loop and the
// ohmmeter, test the diode (solving again with it conducting), burn out the
// lamps that get too much voltage (solving again without them), write the
// results into the parts, read the ideal ammeters and voltmeters and redraw.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/globals.hpp"
#include "solver/solver.hpp"

namespace tess {

namespace {

std::function<void(int)>& redrawBenchHook() {
    static std::function<void(int)> hook;
    return hook;
}

void redrawBench(int hintFlag) {
    if (redrawBenchHook()) redrawBenchHook()(hintFlag);
}

std::function<bool(int, const ProbeTips&)>& probesLiftedHook() {
    static std::function<bool(int, const ProbeTips&)> hook;
    return hook;
}

// What the solve needs to know of the bench before it starts.
struct BenchSurvey {
    bool sourcePresent = false;
    bool ammeterPresent = false;
    bool voltmeterPresent = false;
    bool ohmRange = false;
    long diodeIndex = 0;  // the last diode of the table, 0 when there is none
    bool sourceWired = false;
    bool ohmmeterWired = false;
};

// The net lines and results of one pass over the circuit.
struct PassLists {
    NetLines mainNetLines{"main net lines"};
    NetLines ammeterNetLines{"ammeter net lines"};  // ammeter-type meters kept as parts
    ElementResults elementResults{"element results"};
};

// Silences the bells, stops the motors, zeroes every part's results and
// surveys the bench.
BenchSurvey resetResults() {
    for (BellRecord& bell : bellList) bell.ringing = 0;
    for (MotorRecord& motor : motorList) motor.period = 0;
    BenchSurvey bench;
    for (long i = 1; i <= componentTable.size(); ++i) {
        ComponentRecord& part = componentTable[i];
        part.energised = 0;
        part.currentReading = 0;
        part.voltageReading = 0;
        part.resistanceReading = NOT_MEASURED;
        if (part.kind == "二极管") {
            bench.diodeIndex = i;
            part.state = 0;
        }
        bench.sourcePresent = bench.sourcePresent || part.id == SOURCE_ID;
        bench.ammeterPresent = bench.ammeterPresent || isAmmeterType(part);
        bench.voltmeterPresent = bench.voltmeterPresent || isVoltmeterType(part);
        bench.ohmRange = bench.ohmRange || isOhmRange(part);
    }
    return bench;
}

// Whether some wire of wireTable ends at the terminal.
bool isWireEnd(const std::string& terminal) {
    for (const WireRecord& wire : wireTable)
        if (wire.endA == terminal || wire.endB == terminal) return true;
    return false;
}

// Whether wireTable holds a contact for each probe tip. A refused
// measurement takes them away in the middle of a solve.
bool probesOnCircuit() { return isWireEnd(MULTIMETER_ID + "∧") && isWireEnd(MULTIMETER_ID + "∨"); }

// Whether both terminals of the source, and both probe tips of an ohmmeter,
// are ends of wires.
void noteWiredTerminals(BenchSurvey& bench) {
    bench.sourceWired = bench.sourcePresent && isWireEnd(SOURCE_ID + "∧") && isWireEnd(SOURCE_ID + "∨");
    bench.ohmmeterWired = bench.ohmRange && probesOnCircuit();
    if (bench.ohmmeterWired) componentTable[multimeterIndex].energised = 1;
}

// The links of the conducting parts, then the wires.
void buildPassNets(const BenchSurvey& bench, PassLists& pass) {
    pass.mainNetLines.clear();
    pass.ammeterNetLines.clear();
    pass.elementResults.clear();
    for (const ComponentRecord& part : componentTable) {
        std::string link = conductingLink(part);
        if (link.empty()) continue;
        pass.mainNetLines.append(link);
        if (bench.ammeterPresent && !isAmmeterType(part)) pass.ammeterNetLines.append(link);
    }
    buildNets(wireTable, pass.mainNetLines);
    if (bench.ammeterPresent) buildNets(wireTable, pass.ammeterNetLines);
}

// One pass over the circuit as it stands: the source loop and the ohmmeter's
// measuring circuit on fresh net lines, then the diode test. A diode that
// turns out to conduct is solved again once, as a wire.
void solvePass(const BenchSurvey& bench, PassLists& pass) {
    bool diodeConducts = false;
    bool secondDiodePass = false;
    while (true) {
        if (diodeConducts) secondDiodePass = true;
        buildPassNets(bench, pass);
        if (bench.sourceWired) solveSourceLoop(pass.mainNetLines, pass.elementResults);
        if (bench.ohmmeterWired) {
            ElementResults ohmResults("ohmmeter results");
            solveOhmmeter(pass.mainNetLines, ohmResults);
            // A refused measurement lifted the probes: these net lines still
            // hold their contacts, so nothing more is worked out from them.
            if (!probesOnCircuit()) return;
            for (const ElementResult& result : ohmResults) pass.elementResults.append(result);
        }
        if (bench.diodeIndex == 0 || secondDiodePass) return;
        NetLines nodeGroups("node groups");
        mergeEquipotentialNets(pass.elementResults, pass.mainNetLines, nodeGroups);
        diodeConducts = measureNodeVoltages(nodeGroups, pass.elementResults, 1) == 1;
        if (!diodeConducts) return;
    }
}

// Burns out every lamp whose voltage exceeds 1.2 times its rated voltage by
// more than 1e-7 V; true when any lamp burnt.
bool burnOutLamps(const ElementResults& elementResults) {
    bool burnt = false;
    for (ComponentRecord& part : componentTable) {
        if (part.kind != "电灯") continue;
        for (const ElementResult& result : elementResults) {
            if (result.partName != part.id || part.state == 5) continue;
            double voltage = std::fabs(result.firstEndPotential - result.secondEndPotential);
            if (voltage - 1.2 * part.ratedVoltage > REAL_TOLERANCE) {
                part.state = 5;
                burnt = true;
                break;
            }
        }
    }
    return burnt;
}

}  // namespace

void setRedrawBenchHook(std::function<void(int hintFlag)> hook) { redrawBenchHook() = std::move(hook); }

bool isAmmeterType(const ComponentRecord& part) {
    return startsWith(part.id, "理想电流表") || startsWith(part.id, "理想电流计") ||
           (part.kind == "多用表" && part.state >= 17 && part.state <= 20);
}

bool isVoltmeterType(const ComponentRecord& part) {
    return startsWith(part.id, "理想电压表") ||
           (part.kind == "多用表" && part.state >= 12 && part.state <= 16);
}

bool isOhmRange(const ComponentRecord& part) {
    return part.kind == "多用表" && part.state >= 2 && part.state <= 6;
}

std::string conductingLink(const ComponentRecord& part) {
    const std::string& x = part.id;
    if (part.kind == "变阻器") {
        if (part.state == 0) return x + "左∧|" + x + "左∨|" + x + "右∧|";
        if (part.state == 100) return x + "左∨|" + x + "右∧|" + x + "右∨|";
        return x + "左∨|" + x + "右∧|";
    }
    if (part.kind == "双掷") {
        if (part.state == 1) return x + "左∧|" + x + "左∨|" + x + "右∧|";
        if (part.state == 3) return x + "左∨|" + x + "右∧|" + x + "右∨|";
        return x + "左∨|" + x + "右∧|";
    }
    bool wireLike = (part.kind == "开关" && part.state == 1) ||
                    (part.kind == "电阻箱" && std::fabs(part.resistance) <= REAL_TOLERANCE) ||
                    isAmmeterType(part) || (part.kind == "二极管" && part.state == 1);
    return wireLike ? x + "∧|" + x + "∨|" : std::string();
}

namespace {

[[noreturn]] void fatalRefusedAgain() {
    std::fprintf(stderr, "fatal: the probes were lifted off the circuit again where no measurement could be refused\n");
    std::fflush(stderr);
    std::abort();
}

std::vector<int32_t> partStates() {
    std::vector<int32_t> states;
    for (const ComponentRecord& part : componentTable) states.push_back(part.state);
    return states;
}

ProbeTips probeTips() {
    if (multimeterIndex <= 0) return {};
    const ComponentRecord& m = componentTable[multimeterIndex];
    return {{m.probe1X, m.probe1Y}, {m.probe2X, m.probe2Y}};
}

// Works out the bench as it stands into the records and hintText. False when
// a refused resistance measurement lifted the probes on the way: the results
// are then unfinished.
bool solveBench() {
    shortCircuit = 0;
    hintText = "";
    BenchSurvey bench = resetResults();
    noteWiredTerminals(bench);
    if (bench.sourcePresent && !bench.sourceWired) hintText = HINT_NO_CLOSED_LOOP;
    if (componentTable.empty() || wireTable.empty() || (!bench.sourceWired && !bench.ohmmeterWired)) return true;

    PassLists pass;
    // Each burnt lamp opens the circuit where it stood: solve again until no
    // more lamps burn. Every repetition burns at least one more lamp.
    do {
        if (bench.diodeIndex != 0) componentTable[bench.diodeIndex].state = 0;
        solvePass(bench, pass);
        if (bench.ohmmeterWired && !probesOnCircuit()) return false;
    } while (burnOutLamps(pass.elementResults));

    applyResults(pass.elementResults);
    if (bench.ammeterPresent) solveAmmeterCurrents(pass.ammeterNetLines, pass.elementResults);
    if (bench.voltmeterPresent) {
        NetLines nodeGroups("node groups");
        mergeEquipotentialNets(pass.elementResults, pass.mainNetLines, nodeGroups);
        measureNodeVoltages(nodeGroups, pass.elementResults, 0);
    }
    return true;
}

}  // namespace

void setProbesLiftedHook(std::function<bool(int lift, const ProbeTips& refusedAt)> hook) {
    probesLiftedHook() = std::move(hook);
}

void solveCircuit() {
    solving = 1;
    // Only the probes' moves touch the tips in a solve, so where they stand
    // now is where a refused measurement was made.
    const ProbeTips refusedAt = probeTips();
    std::vector<int32_t> states = partStates();
    // Whether the probes stand where a measurement may be refused: the lift
    // took their contacts away, and only the hook gives them contacts again.
    bool mayBeRefused = true;
    for (int lift = 1; !solveBench(); ++lift) {
        if (!mayBeRefused) fatalRefusedAgain();
        // The probes were lifted off a live circuit. What the solve shows is
        // worked out again from the bench as it is after the lift: the part
        // states its passes changed are put back (a lamp that the measuring
        // current burnt out in a pass before the refusal is whole again), and
        // the editor sets the probes down at the spot of this lift and
        // writes their contacts again.
        for (long i = 1; i <= componentTable.size(); ++i) componentTable[i].state = states[static_cast<size_t>(i - 1)];
        mayBeRefused = probesLiftedHook() && probesLiftedHook()(lift, refusedAt);
        states = partStates();
        // The loop ends: the hook answers false after finitely many lifts,
        // and after a false answer the solve is not refused again.
    }
    redrawBench(1);
    solving = 0;
}

}  // namespace tess
