// The circuit model: records, global tables, texts, net lines, composites.
#pragma once

#include "model/composite.hpp"
#include "model/diagram_passes.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"
#include "model/nets.hpp"
#include "model/passes.hpp"
#include "model/random.hpp"
#include "model/records.hpp"
#include "model/table.hpp"
#include "model/text.hpp"
