// Appends a part with the fields a diagram symbol reads to componentTable.
#pragma once

#include <string>

#include "model/globals.hpp"

namespace tess::testing {

inline void placePart(const std::string& id, const std::string& label, int labelIsAscii, int state) {
    ComponentRecord part;
    part.id = id;
    part.label = label;
    part.labelIsAscii = labelIsAscii;
    part.state = state;
    componentTable.append(part);
}

}  // namespace tess::testing
