// Block-pair items built by pairItem as specimens of the sweep over all type
// characters: every role gets random cells.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "tests/diagram/drawing/pair_fixture.hpp"
#include "tests/diagram/drawing/type_specimens.hpp"

namespace tess::testing {

inline PairSpecimen pairItemSpecimen(std::mt19937& random, const std::string& type, const std::string& roles,
                                     const std::vector<std::string>& cells, const std::string& side) {
    const std::vector<std::string> words = wordsOf(roles);
    const std::vector<MemberCells> drawn = randomCells(random, words.size());
    CellSet set;
    for (size_t i = 0; i < words.size(); ++i) set[words[i]] = {drawn[i].w, drawn[i].h};
    const PairItem item = pairItem(type, roles, set, cells, side);
    PairSpecimen s;
    s.table = item.table;
    s.name = "拟组件2";
    s.totals = {item.table[2].widthCells, item.table[2].heightCells};
    return s;
}

}  // namespace tess::testing
