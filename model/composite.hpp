// Composite parts and the common frame of the reduction passes.
//
// A reduction pass finds a group of parts it knows how to fold, records the
// group as one composite and rewrites the net lines so that the composite
// stands where its members stood. Each run (a solver stage, a diagram) owns its
// net lines, composite table and counter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/nets.hpp"
#include "model/text.hpp"

namespace tess {

struct CompositeRecord {
    std::string name;       // "拟组件" + N, or "拟电源1"
    std::string structure;  // members joined by the type character
    double resistance = 0;  // ohms, modes 1 and 2
    double widthCells = 0;  // diagram cells, mode 4
    double heightCells = 0;
    std::string side;  // the type character, a side word or a side pair
    bool operator==(const CompositeRecord&) const = default;
};

using CompositeTable = Table<CompositeRecord>;

// What a run reduces.
enum ReductionMode : int {
    MODE_SOURCE_LOOP = 1,
    MODE_OHMMETER = 2,
    MODE_AMMETER_CURRENTS = 3,
    MODE_DIAGRAM = 4,
};

// The shape of the shared passes (series, parallel, bridge): they rewrite the
// net lines in place and return 1 when they changed anything, else 0.
using SharedPass = int (*)(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                           int32_t& compositeCounter, int multimeterAsAmmeter);

inline const std::string COMPOSITE_PREFIX = "拟组件";
inline const std::string SOURCE_COMPOSITE = "拟电源1";

// Raises the counter, names the record "拟组件" + the new value, appends it and
// returns the name.
std::string addComposite(CompositeTable& compositeTable, int32_t& compositeCounter,
                         CompositeRecord record);

// Whether a pass of this mode may take the item (a terminal name) as a member.
bool isEligibleItem(const std::string& item, int reductionMode, int multimeterAsAmmeter = 0);

// True for a post mark of a three-terminal block ("○", "◎", "●") anywhere in
// the text.
bool hasPostMark(const std::string& text);

// A net line with exactly two items.
bool isPrivateJunction(const std::string& line);

// An item that is a post ("○", "◎" or "●") of a three-terminal block.
bool isBlockPost(const std::string& item);

// The block post that shares a private junction with the terminal, or "" when
// the terminal's node is no private junction with a block post.
std::string blockPostBeside(const std::string& terminal, const NetLines& netLines);

// A two-terminal part or composite (named without a mark), other than the
// source composite, that shares a private junction with a post of a block.
bool isHangingPart(const std::string& name, const NetLines& netLines);

// A two-terminal part or composite whose two ends each share a private
// junction with a post of a different block.
bool isLinkPart(const std::string& name, const NetLines& netLines);

// The number a composite's name carries after its prefix ("拟组件12∨" is 12).
long compositeNumber(std::string_view name);
// The composite a name refers to ("拟组件12∨" is record 12), or nullptr for a
// bench part.
const CompositeRecord* compositeOf(const std::string& name, const CompositeTable& compositeTable);
// The first record whose name is name, or nullptr when none is.
const CompositeRecord* compositeNamed(const std::string& name, const CompositeTable& compositeTable);

double widthCellsOf(const std::string& name, const CompositeTable& compositeTable);
double heightCellsOf(const std::string& name, const CompositeTable& compositeTable);

// The larger of a and b under the tolerance; a on a near tie.
double maxOfTwo(double a, double b);

// The running maximum of the five values under the tolerance, starting from a.
double maxOfFive(double a, double b, double c = 0.0, double d = 0.0, double e = 0.0);

}  // namespace tess
