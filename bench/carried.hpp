// What the bench takes from the data carried in the program: where each
// picture lies among the carried resources, and the needle segments of the
// bench meters.
#pragma once

#include <array>
#include <string>

namespace tess {

// One row of needleSegmentTable: x1, y1, x2, y2 relative to the meter's
// top-left corner. Rows 1 to 63 are the needle steps -1 to 61.
using NeedleRow = std::array<int, 4>;
NeedleRow needleSegmentRow(int row);

}  // namespace tess
