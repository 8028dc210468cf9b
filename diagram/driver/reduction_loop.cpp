// The diagram's reduction loop: the order in which the passes fold the nets.
#include "diagram/driver/driver.hpp"
#include "diagram/pairs/pairs.hpp"
#include "model/diagram_passes.hpp"

namespace tess {

namespace {

DiagramPass shared(SharedPass pass) {
    return [pass](NetLines& nl, CompositeTable& table, int32_t& counter) {
        return pass(nl, MODE_DIAGRAM, table, counter, 0);
    };
}

}  // namespace

ReductionPasses diagramReductionPasses() {
    ReductionPasses passes;
    passes.everyCycle = {shared(reduceSeries),      shared(reduceParallel), reduceBlockJoins,
                         reduceSingleBlock,         reduceBlockPair,        reduceSelfLoop,
                         reduceDanglingFan,         reduceBlockHangers,     regroupBlockHangers};
    passes.prune = [](NetLines& nl, CompositeTable& table, int32_t& counter, FreeCircuitList& free) {
        const int dropped = dropLoneTerminals(nl);
        const int pruned = pruneDanglingParts(nl, MODE_DIAGRAM, table, counter, free, 0);
        return dropped == 1 || pruned == 1 ? 1 : 0;
    };
    passes.joinComposites = joinBlockComposites;
    passes.bridge = shared(reduceBridge);
    return passes;
}

void reductionLoop(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter,
                   FreeCircuitList& freeCircuits, const ReductionPasses& passes) {
    int changed = 0;
    do {
        changed = 0;
        // Every pass runs in every cycle, whatever the ones before it did.
        for (const DiagramPass& pass : passes.everyCycle)
            if (pass(netLines, compositeTable, compositeCounter) == 1) changed = 1;
        // The fallbacks, each only while nothing before it changed the nets.
        if (!changed) changed = passes.prune(netLines, compositeTable, compositeCounter, freeCircuits) == 1;
        if (!changed) changed = passes.joinComposites(netLines, compositeTable, compositeCounter) == 1;
        if (!changed) changed = passes.bridge(netLines, compositeTable, compositeCounter) == 1;
    } while (changed);
}

}  // namespace tess
