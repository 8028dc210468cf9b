// The circuit solver.
//
// solveCircuit() recomputes the electrical state of the bench from the global
// tables after every change: it turns the wiring into net lines, folds the
// network around the power source "电源1" into one element with the series,
// parallel and bridge passes, computes the loop current and walks the folded
// structure back down to the parts. The multimeter on a resistance range
// solves its own measuring circuit the same way. Ideal voltmeters and the
// diode read the potentials of their nodes, ideal ammeters the balance of the
// currents at theirs. The results go into the records (lamp levels, bells,
// motors, diode, readings, energised) and hintText. It ends by asking the
// bench to redraw itself through the hook the program installs at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/composite.hpp"
#include "model/nets.hpp"
#include "model/records.hpp"

namespace tess {

// The messages of the solver; each begins with one blank.
inline const std::string HINT_CIRCUIT_CLOSED = " 提示：电路畅通。";
inline const std::string HINT_NO_CLOSED_LOOP = " 提示：电源没有形成回路。";
inline const std::string HINT_SHORT_CIRCUIT = " 错误：电源正负极短接！";
inline const std::string HINT_TOO_COMPLEX =
    " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";

inline const std::string SOURCE_ID = "电源1";
inline const std::string MULTIMETER_ID = "多用表1";

// The unit roundoff of a double: every operation of the solver gives its
// exact result to within this fraction of it, and so does a typed value.
inline constexpr double ROUNDOFF = 0x1p-53;

// How far the potentials and the current of a result may lie from the same
// numbers worked out exactly from the values as typed, in volts and amperes:
// the rounding of the typed values into doubles and of every operation that
// led from them to the result, added up. Nodes whose potentials are equal for
// the values as typed may show potentials that differ by as much as their
// bounds together, and currents that cancel at a node may leave as much as
// theirs: a meter reads 0 within them.
struct ResultBounds {
    double firstEnd = 0;
    double secondEnd = 0;
    double current = 0;
    bool operator==(const ResultBounds&) const = default;
};

// The potentials of one leaf (a part, or a rheostat half "<id>左" / "<id>右")
// and the current through it from its "∧" to its "∨" terminal.
struct ElementResult {
    ElementResult() = default;
    ElementResult(std::string name, double firstEnd, double secondEnd, double through, int32_t tag,
                  ResultBounds roundingBounds = {})
        : partName(std::move(name)), firstEndPotential(firstEnd), secondEndPotential(secondEnd),
          current(through), walkTag(tag), bounds(roundingBounds) {}

    std::string partName;
    double firstEndPotential = 0;
    double secondEndPotential = 0;
    double current = 0;
    int32_t walkTag = 0;  // 0 source loop, 1 the ohmmeter's battery
    ResultBounds bounds;
    bool operator==(const ElementResult&) const = default;
};
using ElementResults = Table<ElementResult>;

// ---- driver ----------------------------------------------------------------

// Solves the whole bench and redraws it.
void solveCircuit();

// The bench's redraw, called with its hint flag at the end of every solve.
// Until the program installs one, nothing is redrawn.
void setRedrawBenchHook(std::function<void(int hintFlag)> hook);

// Where the multimeter's two probe tips stand on the bench: probe 1's
// ("多用表1∧") and probe 2's ("多用表1∨").
struct ProbeTips {
    WirePoint first;
    WirePoint second;
};

// Called in the middle of a solve each time the multimeter on a resistance
// range refused to measure a live circuit and lifted its probes off it (their
// contacts are gone from wireTable), before the solve works the bench out
// again as it now stands: `lift` counts the refusals of this solve from 1 and
// `refusedAt` is where the tips stood at the first. The hook may set the tips
// down elsewhere and write their contacts again, and answers true when it
// gave both tips contacts, so that the measurement may be refused again and
// the solve lifts once more. It must answer false after a finite number
// of lifts: a refusal after a false answer stops the program. Until one is
// installed, the tips stay where the lift left them, touching nothing.
void setProbesLiftedHook(std::function<bool(int lift, const ProbeTips& refusedAt)> hook);

// The net-line text that joins the terminals of a part that conducts like a
// wire (closed switch, zero-ohm box, ideal ammeter, ...); "" for other parts.
std::string conductingLink(const ComponentRecord& part);

// Ideal ammeters and galvanometers, and the multimeter on a current range.
bool isAmmeterType(const ComponentRecord& part);
// Ideal voltmeters, and the multimeter on a voltage range.
bool isVoltmeterType(const ComponentRecord& part);
// The multimeter on one of its resistance ranges.
bool isOhmRange(const ComponentRecord& part);

// ---- source loop -------------------------------------------------------------

// Solves the loop of "电源1" on a copy of netLines: appends the source's record
// and, when the network folds into one element, the records of every part on
// it. Sets hintText, and shortCircuit on a short.
void solveSourceLoop(const NetLines& netLines, ElementResults& elementResults);

// The post marks to cut of a part, in the order they are cut: both of an open
// part, the open contacts of a double-throw switch (by its state), none of
// any other part.
TextList openMarks(const ComponentRecord& part, bool open);

// Removes from the net lines the parts that no longer carry current: switches
// that are open, burnt lamps, ideal voltmeters, the multimeter off its current
// ranges, a blocking diode and the open sides of double-throw switches.
void cutOpenParts(NetLines& netLines);

// Removes the terminals id + mark of every mark from every net line that
// holds the id.
void dropTerminals(NetLines& netLines, const std::string& id, const TextList& marks);

// Removes every part whose two terminals lie in one net line (which parts, by
// mode). Returns 1 at once when the protected pair of the mode (the source's
// terminals in mode 1, the probe tips in mode 2) lies in one line; otherwise 0.
// Sets changed to 1 when it removed a part.
int pruneShortedParts(NetLines& netLines, int reductionMode, int multimeterAsAmmeter, int& changed);

// The loop current I = E / (r + R) of the source on the element, and the drop
// r × I inside the source. Returns 1 when the loop has resistance (r + R above
// 1e-7); otherwise the current is not defined, both outputs are 0 and the
// result is 0.
int computeLoopCurrent(double emf, double internalResistance, const std::string& elementName,
                       const CompositeTable& compositeTable, double& sourceDrop, double& current);

// ---- potentials --------------------------------------------------------------

// The resistance of a composite, a part or a rheostat half; 0 for a name that
// is none of them.
double resistanceOfName(const std::string& name, const CompositeTable& compositeTable);

// How far the resistances of the composites of one table, and of the parts
// and rheostat halves, may lie from their values worked out exactly from the
// values as typed, as fractions of them; each composite's is worked out once.
class ResistanceErrors {
public:
    explicit ResistanceErrors(const CompositeTable& compositeTable);
    // Of a composite, a part or a rheostat half.
    double of(std::string_view name);

private:
    double compositeError(const std::string& structure);

    const CompositeTable& compositeTable_;
    std::vector<double> known_;  // by composite number; -1 until worked out
};

// The bounds of what a source of this emf and internal resistance drives
// through an element whose resistance R has this error: the current
// emf / (internalResistance + R) and the terminal voltage
// emf - internalResistance × current, both worked out in doubles as here.
struct DrivenBounds {
    double current = 0;
    double terminalVoltage = 0;
};
DrivenBounds drivenBounds(double emf, double internalResistance, double current, double terminalVoltage,
                          double elementResistanceError);
// The bound of the voltage current × R across that element, R being
// `resistance` with the fraction `resistanceError` of error: the errors of
// R and of the internal resistance reach it only in the proportion
// internalResistance / (internalResistance + R).
double productVoltageBound(double voltage, double internalResistance, double resistance,
                           double resistanceError);

// Gives every leaf of the named element its terminal potentials and current,
// the element's "∧" terminal being at firstEndPotential, its "∨" at
// secondEndPotential and current flowing through it from "∧" to "∨". The
// leaves' currents are shares of that current, never worked out again from
// potentials, so the currents meeting at a node cancel to their last digits.
// A leaf without resistance carries the current of the chain it lies in, or
// 0 in a group or a bridge, where its share is unknown. `bounds` are those of
// the three numbers given (its firstEnd and secondEnd those of the two
// potentials), and every result gets its own; `errors`, when the caller has
// them already, are those of compositeTable's resistances.
void distributePotentials(const CompositeTable& compositeTable, const std::string& name,
                          double firstEndPotential, double secondEndPotential, double current,
                          int walkTag, ElementResults& results, const ResultBounds& bounds = {},
                          ResistanceErrors* errors = nullptr);

// ---- ohmmeter -----------------------------------------------------------------

// The internal battery of the multimeter on one of its resistance ranges.
struct OhmBattery {
    double emf = 0;                 // volts
    double internalResistance = 0;  // ohms
};
// The battery of the range (multimeter states 2 to 6).
OhmBattery ohmBattery(int state);

// How far up the bench a refused resistance measurement lifts the probe
// tips, in pixels.
inline constexpr int PROBE_LIFT = 25;

// Measures the resistance between the multimeter's probe tips on a copy of
// netLines: writes the multimeter's resistanceReading and energised and puts
// into ohmResults (emptied first) the multimeter's record and the records of
// the parts the measuring current flows through, all with walkTag 1 (probe
// tip "多用表1∧" at 0 V). When "电源1" lies inside the measured part, the
// measurement is refused: both probe tips are lifted 25 px and every probe
// contact leaves wireTable. Both probe tips must be ends of wires.
void solveOhmmeter(const NetLines& netLines, ElementResults& ohmResults);

// Sets found to 1 when "电源1" is the named part or folded into the named
// composite; never clears it.
void containsSource(const std::string& name, const CompositeTable& compositeTable, int& found);

// ---- node voltages -------------------------------------------------------------

// Node groups: the net lines with the two nodes of every resistive part that
// carries no current joined into one (no current, no fall of potential).
void mergeEquipotentialNets(const ElementResults& elementResults, const NetLines& netLines,
                            NetLines& nodeGroups);

// Reads the potentials of the measured parts' terminals from the results of
// their node groups. Mode 1 tests the diode: it gets its forward voltage and
// conducts (state 1, result 1) when that exceeds 1e-7 V. Mode 0 gives every
// ideal voltmeter, and the multimeter on a voltage range, its reading;
// result 0.
int measureNodeVoltages(const NetLines& nodeGroups, const ElementResults& elementResults, int mode);

// ---- ammeter currents ----------------------------------------------------------

// The current through one single ammeter-type meter.
struct MeterCurrent {
    std::string name;
    double current = 0;
    bool operator==(const MeterCurrent&) const = default;
};
using MeterCurrents = Table<MeterCurrent>;

// 1 while the multimeter is on a current range, when the ammeter passes may
// fold it as a meter; else 0.
int multimeterAsAmmeter();

// Gives every ammeter-type meter its reading from the currents of the results
// at its nodes. ammeterNetLines are the net lines with the meters kept as
// parts.
void solveAmmeterCurrents(const NetLines& ammeterNetLines, const ElementResults& elementResults);

// The nodes of the folded net lines with every meter element but the named one
// joined through (their terminals removed).
void collectMeterBranches(const std::string& name, const NetLines& netLines,
                          const CompositeTable& compositeTable, NetLines& branches);

// Hands the current of a meter element down to the single meters in it:
// undivided along a series composite, in equal shares across a parallel one.
void spreadBranchCurrent(const std::string& name, double current,
                         const CompositeTable& compositeTable, MeterCurrents& meterCurrents);

// ---- results to parts --------------------------------------------------------

// Writes the results into the parts: energised, lamp levels, bells, motors and
// the readings of the non-ideal meters; puts the parts no result reached to
// rest. An empty list changes nothing.
void applyResults(const ElementResults& elementResults);

// The level of a lamp (0 dark to 4 dazzling, 5 burnt out) at this voltage.
int lampLevel(double ratedVoltage, double firstEndPotential, double secondEndPotential, int state);

void updateBellRinging(const std::string& id, double ratedVoltage, double firstEndPotential,
                       double secondEndPotential);

void updateMotorTurning(const std::string& id, int x, int y, double ratedVoltage,
                        double firstEndPotential, double secondEndPotential);

}  // namespace tess
