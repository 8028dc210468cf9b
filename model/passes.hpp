// The shared reduction passes: series, parallel, bridge and pruning, with the
// equivalent resistance of what they fold.
//
// Each pass rewrites netLines in place, appends its composites to
// compositeTable (numbered by compositeCounter) and returns 1 when it changed
// the net lines, else 0. Callers repeat their passes until a whole round
// returns 0.
#pragma once

#include <cstdint>
#include <string>

#include "model/composite.hpp"
#include "model/nets.hpp"

namespace tess {

// One part pruned from the diagram because it hung by one end.
struct FreeCircuit {
    std::string attachTerminal;
    double widthCells = 0;
    double heightCells = 0;
    bool operator==(const FreeCircuit&) const = default;
};
using FreeCircuitList = Table<FreeCircuit>;

// A chain never takes a part twice: an isolated ring of private junctions
// folds into one composite whose two ends meet on one line.
int reduceSeries(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                 int32_t& compositeCounter, int multimeterAsAmmeter = 0);
int reduceParallel(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                   int32_t& compositeCounter, int multimeterAsAmmeter = 0);
int reduceBridge(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                 int32_t& compositeCounter, int multimeterAsAmmeter = 0);
int pruneDanglingParts(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                       int32_t& compositeCounter, FreeCircuitList& freeCircuits,
                       int multimeterAsAmmeter = 0);

// Everything before the first "-" of a chain ("" when there is none).
std::string chainHead(const std::string& chain);
// Everything after the last "-" of a chain (the whole text when there is none).
std::string chainTail(const std::string& chain);

// The distinct part names of all items, in order of first appearance.
void listPartNames(const NetLines& netLines, TextList& partNames);

// The resistance of a series, parallel or bridge structure text. Members of
// no more than 1e-7 ohms add nothing to a series and are left out of a
// parallel group; a parallel group of such members only is 0 ohms.
double equivalentResistance(const CompositeTable& compositeTable, const std::string& structure);

// The resistance between P and Q of the bridge with arms a, b, c (the cross
// part), d and e; with P at u and Q at 0 it also gives the voltage across each.
// Where arms without resistance make the closed form divide by zero, the
// bridge is solved as a network instead (0 ohms, and no voltages, when they
// join P to Q).
double solveBridge(double a, double b, double c, double d, double e, double u, double& voltageA,
                   double& voltageB, double& voltageC, double& voltageD, double& voltageE);

}  // namespace tess
