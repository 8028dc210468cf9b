// Readings of the parts that carry no current in the model (ideal voltmeters,
// the multimeter on a voltage range, the diode while it blocks): each terminal
// takes the potential of a result on its node. The two nodes of a resistive
// part without current are one equipotential group.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/globals.hpp"
#include "solver/solver.hpp"

namespace tess {

namespace {

// The names of the resistive parts (or rheostat halves) that can join their
// two nodes when no current flows through them.
TextList equipotentialCandidates() {
    TextList names("candidates");
    for (const ComponentRecord& part : componentTable) {
        const std::string& id = part.id;
        const std::string& kind = part.kind;
        bool skipped = id == SOURCE_ID || id == MULTIMETER_ID || startsWith(id, "理想电压表") ||
                       startsWith(id, "理想电流表") || startsWith(id, "理想电流计") || kind == "开关" ||
                       kind == "双掷" || kind == "二极管" ||
                       (kind == "电阻箱" && std::fabs(part.resistance) <= REAL_TOLERANCE) ||
                       (kind == "电灯" && part.state == 5);
        if (skipped) continue;
        if (kind == "变阻器") {
            if (part.state != 0) names.append(id + "左");
            if (part.state != 100) names.append(id + "右");
            continue;
        }
        names.append(id);
    }
    return names;
}

bool hasResult(const ElementResults& results, const std::string& name) {
    for (const ElementResult& r : results)
        if (r.partName == name) return true;
    return false;
}

long lastGroupHolding(const NetLines& groups, const std::string& terminal) {
    for (long i = groups.size(); i >= 1; --i)
        if (netHasItem(groups[i], terminal)) return i;
    return 0;
}

// The potential of a terminal, its bound and the frame it is measured in.
struct TerminalPotential {
    bool known = false;
    double potential = 0;
    int walkTag = 0;
    double bound = 0;
};

TerminalPotential potentialOf(const std::string& terminal, const NetLines& groups,
                              const ElementResults& results) {
    TerminalPotential found;
    for (const std::string& group : groups) {
        if (!netHasItem(group, terminal)) continue;
        for (const ElementResult& r : results) {
            if (containsText(group, r.partName + "∧")) {
                found = {true, r.firstEndPotential, r.walkTag, r.bounds.firstEnd};
                break;
            }
            if (containsText(group, r.partName + "∨")) {
                found = {true, r.secondEndPotential, r.walkTag, r.bounds.secondEnd};
                break;
            }
        }
    }
    return found;
}

// One node seen in both frames: its potential from the source loop's zero
// (mainRef) and from the ohmmeter's probe 1 (ohmRef), with the sum of their
// bounds.
struct FrameLink {
    bool framesLinked = false;
    double mainRef = 0;
    double ohmRef = 0;
    double bound = 0;
};

// The last node, in the order (source-loop result, ohmmeter result, group),
// that holds a terminal of a result of each frame.
FrameLink linkFrames(const NetLines& groups, const ElementResults& results) {
    std::vector<long> mainResults, ohmResults;
    for (long i = 1; i <= results.size(); ++i)
        (results[i].walkTag == 0 ? mainResults : ohmResults).push_back(i);
    if (mainResults.empty() || ohmResults.empty()) return {};
    // Which groups hold each result's "∧" and "∨" terminal.
    const size_t groupCount = static_cast<size_t>(groups.size());
    std::vector<std::vector<char>> holdsFirst(results.size() + 1), holdsSecond(results.size() + 1);
    for (long i = 1; i <= results.size(); ++i) {
        holdsFirst[i].resize(groupCount);
        holdsSecond[i].resize(groupCount);
        for (size_t g = 0; g < groupCount; ++g) {
            holdsFirst[i][g] = containsText(groups[g + 1], results[i].partName + "∧");
            holdsSecond[i][g] = containsText(groups[g + 1], results[i].partName + "∨");
        }
    }
    // A later hit overwrites an earlier one: search from the end.
    for (auto j = mainResults.rbegin(); j != mainResults.rend(); ++j) {
        for (auto k = ohmResults.rbegin(); k != ohmResults.rend(); ++k) {
            for (size_t g = groupCount; g-- > 0;) {
                const ElementResult& main = results[*j];
                const ElementResult& ohm = results[*k];
                bool mainFirst = holdsFirst[*j][g], mainSecond = holdsSecond[*j][g];
                bool ohmFirst = holdsFirst[*k][g], ohmSecond = holdsSecond[*k][g];
                // The node links the frames at these ends of the two results.
                auto linkAt = [&](bool mainAtFirst, bool ohmAtFirst) {
                    return FrameLink{true, mainAtFirst ? main.firstEndPotential : main.secondEndPotential,
                                     ohmAtFirst ? ohm.firstEndPotential : ohm.secondEndPotential,
                                     (mainAtFirst ? main.bounds.firstEnd : main.bounds.secondEnd) +
                                         (ohmAtFirst ? ohm.bounds.firstEnd : ohm.bounds.secondEnd)};
                };
                if (mainFirst && ohmFirst) return linkAt(true, true);
                if (mainSecond && ohmSecond) return linkAt(false, false);
                if (mainFirst && ohmSecond) return linkAt(true, false);
                if (mainSecond && ohmFirst) return linkAt(false, true);
            }
        }
    }
    return {};
}

enum class Reading { NoPotential, FramesApart, Read };

// A voltage within its bound may be what rounding leaves of none at all:
// nodes whose potentials are equal for the values as typed read 0.
double voltageOrZero(double voltage, double bound) { return std::fabs(voltage) <= bound ? 0.0 : voltage; }

// The reading of a part between its two terminals. Nothing is written when a
// terminal has no potential; a reading across two frames that no node links
// is 0, not energised.
Reading readVoltage(ComponentRecord& part, const NetLines& groups, const ElementResults& results) {
    TerminalPotential plus = potentialOf(part.id + "∧", groups, results);
    TerminalPotential minus = potentialOf(part.id + "∨", groups, results);
    if (!plus.known || !minus.known) return Reading::NoPotential;
    if (plus.walkTag == minus.walkTag) {
        part.energised = 1;
        part.voltageReading = voltageOrZero(plus.potential - minus.potential, plus.bound + minus.bound);
        return Reading::Read;
    }
    FrameLink link = linkFrames(groups, results);
    if (!link.framesLinked) {
        part.energised = 0;
        part.voltageReading = 0;
        return Reading::FramesApart;
    }
    part.energised = 1;
    // The plus terminal's potential moved into the frame of the minus one.
    const double moved = plus.walkTag == 0 ? plus.potential - link.mainRef : plus.potential - link.ohmRef;
    const double shifted = plus.walkTag == 0 ? moved + link.ohmRef : moved + link.mainRef;
    const double bound = plus.bound + link.bound + minus.bound +
                         ROUNDOFF * (std::fabs(moved) + std::fabs(shifted));
    part.voltageReading = voltageOrZero(shifted - minus.potential, bound);
    return Reading::Read;
}

}  // namespace

void mergeEquipotentialNets(const ElementResults& elementResults, const NetLines& netLines,
                            NetLines& nodeGroups) {
    nodeGroups.assignFrom(netLines);
    for (const std::string& name : equipotentialCandidates()) {
        if (hasResult(elementResults, name)) continue;
        const std::string first = name + "∧", second = name + "∨";
        long n = lastGroupHolding(nodeGroups, first);
        long m = lastGroupHolding(nodeGroups, second);
        if (n == 0 && m == 0) {
            nodeGroups.append(first + "|" + second + "|");
        } else if (m == 0) {
            nodeGroups[n] += second + "|";
        } else if (n == 0) {
            nodeGroups[m] += first + "|";
        } else if (n != m) {
            long low = std::min(n, m), high = std::max(n, m);
            nodeGroups[low] += nodeGroups[high];
            nodeGroups.removeAt(high);
        }
    }
}

int measureNodeVoltages(const NetLines& nodeGroups, const ElementResults& elementResults, int mode) {
    if (mode == 1) {
        for (ComponentRecord& part : componentTable) {
            if (part.kind != "二极管") continue;
            // The diode conducts when its anode ("∧") lies more than 1e-7 V
            // above its cathode.
            Reading reading = readVoltage(part, nodeGroups, elementResults);
            if (reading == Reading::NoPotential) return 0;
            part.state = reading == Reading::Read && part.voltageReading > REAL_TOLERANCE ? 1 : 0;
            return part.state;
        }
        return 0;
    }
    for (ComponentRecord& part : componentTable)
        if (startsWith(part.id, "理想电压表") || (part.kind == "多用表" && part.state >= 12 && part.state <= 16))
            readVoltage(part, nodeGroups, elementResults);
    return 0;
}

}  // namespace tess
