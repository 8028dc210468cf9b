// Net lines for the solver tests: written out, or built from the bench.
#pragma once

#include <string>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess::testing {

// The net lines a solve builds for the bench in the tables: the links of the
// parts that conduct like wires, then the wires.
inline NetLines benchLines() {
    NetLines lines("net lines");
    for (const ComponentRecord& part : componentTable) {
        std::string link = conductingLink(part);
        if (!link.empty()) lines.append(link);
    }
    buildNets(wireTable, lines);
    return lines;
}

}  // namespace tess::testing
