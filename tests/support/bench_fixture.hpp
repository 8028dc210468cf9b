// Builds a bench from a compact description, for the solver and diagram tests.
//
// One line per part or wire; blank lines and lines starting with '#' are
// skipped:
//   电源 voltage=6 resistance=1     a part placed as the bench places it,
//                                   then the named fields set
//   电阻 id=电阻7 label=R           fields may also rename the part
//   wire 电源1∧ 电阻1∧               a wire between two terminals
//   free 电阻1∨                      a free wire with one loose end
// Field names are those of the component record: state, polarity, x, y,
// voltage, resistance, ratedCurrent, ratedVoltage, ratedPower, valuesHidden,
// probe1X, probe1Y, probe2X, probe2Y, id, label. Parts are placed at
// successive points along the bench unless x and y are given.
#pragma once

#include <string>

#include "tests/support/gbk_printer.hpp"

namespace tess::testing {

// Clears the globals and fills componentTable, wireTable, freeWireTable,
// motorList and bellList from the description. A malformed line fails the
// running test.
void buildBench(const std::string& description);

}  // namespace tess::testing
