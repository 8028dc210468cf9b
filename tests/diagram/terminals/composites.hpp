// Composite tables written out by hand for the terminal tests.
#pragma once

#include <string>
#include <vector>

#include "model/composite.hpp"

namespace tess::testing {

struct Composite {
    std::string name, structure, side;
};

inline CompositeTable compositesOf(const std::vector<Composite>& composites) {
    CompositeTable table("compositeTable");
    for (const Composite& c : composites) {
        CompositeRecord record;
        record.name = c.name;
        record.structure = c.structure;
        record.side = c.side;
        table.append(record);
    }
    return table;
}

}  // namespace tess::testing
