// The single-block folds written out: every type and variant, with the net
// lines before and after and the record the fold writes.
#pragma once

#include <string>
#include <vector>

#include "model/composite.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess::testing {

// Short names: X the block, R1.. resistors, S∧/S∨ the source composite's ends.
inline std::string expand(std::string text) {
    // Traced: "R1∨|X●|S∨|" becomes "电阻1∨|变阻器1●|拟电源1∨|". S and N are replaced only when followed by
    // ∧ or ∨.
    text = replaceAll(text, "X", "变阻器1");
    text = replaceAll(text, "S∧", "拟电源1∧");
    text = replaceAll(text, "S∨", "拟电源1∨");
    text = replaceAll(text, "N∧", "拟组件2∧");
    text = replaceAll(text, "N∨", "拟组件2∨");
    text = replaceAll(text, "R", "电阻");
    return text;
}

// The same circuit with the block turned round: ○ and ● swapped.
inline std::string mirrored(const std::string& text) {
    // Swaps through "#" so that ○ and ● trade places instead of both ending as one mark. For
    // example, "X○εR1∧" becomes "X●εR1∧". The texts must hold no "#".
    return replaceAll(replaceAll(replaceAll(text, "○", "#"), "●", "○"), "#", "●");
}

// before and after are net lines in short names. after has as many lines as before, and the lines
// a fold empties stay as "". structure, side, width and height give the record the fold must
// write.
struct FoldCase {
    const char* name;
    std::vector<std::string> before;
    std::string structure;
    std::string side;
    double width, height;
    std::vector<std::string> after;
    bool alsoMirrored;  // the type has a variant anchored on ●
};

// Expands first and mirrors second, so the swap works on the full text.
inline NetLines expandAll(const std::vector<std::string>& texts, bool mirror) {
    NetLines lines("netLines");
    for (const std::string& t : texts) lines.append(mirror ? mirrored(expand(t)) : expand(t));
    return lines;
}

// Holds only the source composite, so with the counter at 1 the first fold is named 拟组件2, the name
// N stands for.
inline CompositeTable sourceOnly() {
    return tableOf({{"拟电源1", "*电源1∧*", 0, 1, 1, "*"}});
}

inline const std::vector<FoldCase>& foldCases() {
    // Built once and returned by reference, so a pointer into it stays valid across calls. The
    // epsilon case traced: S∧ reaches X○, and R1 runs from X◎ to X●, which meets S∨. The whole
    // block folds to N between the source's ends, and the middle line is emptied.
    static const std::vector<FoldCase> cases = {
        {"alpha part on the right post", {"S∧|X◎|", "X○|R1∨|S∨|", "X●|R1∧|"}, "X◎αR1∧", "左", 2.75, 1.25,
         {"S∧|N∧|", "N∨|S∨|", ""}, true},
        {"alpha worked example", {"S∧|X◎|", "X○|电灯1∧|", "电灯1∨|X●|S∨|"}, "X◎α电灯1∧", "右", 2.75, 1.25,
         {"S∧|N∧|", "", "N∨|S∨|"}, false},
        {"epsilon", {"S∧|X○|", "X◎|R1∧|", "R1∨|X●|S∨|"}, "X○εR1∧", "左", 2.5, 2,
         {"S∧|N∧|", "", "N∨|S∨|"}, true},
        {"gamma", {"S∧|X○|", "X●|R1∧|", "R1∨|X◎|S∨|"}, "X○γR1∧", "左", 2.25, 1.25,
         {"S∧|N∧|", "", "N∨|S∨|"}, true},
        {"beta", {"S∧|X◎|", "X○|R1∧|", "X●|R2∧|", "R1∨|R2∨|S∨|"}, "X◎βR1∨βR2∧", "左", 3.75, 1.25,
         {"S∧|N∧|", "", "", "N∨|S∨|"}, false},
        {"zeta", {"S∧|X○|", "X●|R1∧|", "X◎|R2∧|", "R1∨|R2∨|S∨|"}, "X○ζR1∧ζR2∧", "左", 2.5, 2,
         {"S∧|N∧|", "", "", "N∨|S∨|"}, true},
        {"star worked example", {"S∧|X○|R1∧|", "R1∨|X◎|R2∧|", "R2∨|X●|S∨|"}, "X○☆R1∧☆R2∧", "左", 3.5, 2,
         {"S∧|N∧|", "", "N∨|S∨|"}, false},
        {"triangle", {"S∧|R3∧|R1∧|", "R3∨|X○|", "R1∨|X◎|R2∧|", "R2∨|X●|S∨|"}, "X○△R3∧△R1∧△R2∧", "左",
         3.5, 2, {"S∧|N∧|", "", "", "N∨|S∨|"}, true},
        {"diamond", {"S∧|R3∧|R1∧|", "R3∨|X○|", "R1∨|X◎|R2∧|", "R2∨|R4∨|S∨|", "X●|R4∧|"},
         "X○◇R3∧◇R4∧◇R1∧◇R2∧", "左", 3.5, 2, {"S∧|N∧|", "", "", "N∨|S∨|", ""}, false},
        {"black star", {"S∧|X○|R1∧|", "X◎|R5∧|", "R5∨|R1∨|R2∧|", "R2∨|X●|S∨|"}, "X○★R5∨★R1∧★R2∧", "左",
         4.5, 3, {"S∧|N∧|", "", "", "N∨|S∨|"}, false},
        {"black triangle",
         {"S∧|R3∧|R1∧|", "R3∨|X○|", "X◎|R5∧|", "R5∨|R1∨|R2∧|", "R2∨|X●|S∨|"},
         "X○▲R5∨▲R3∧▲R1∧▲R2∧", "左", 4.5, 3, {"S∧|N∧|", "", "", "", "N∨|S∨|"}, true},
        {"black diamond",
         {"S∧|R3∧|R1∧|", "R3∨|X○|", "X◎|R5∧|", "R5∨|R1∨|R2∧|", "R2∨|R4∨|S∨|", "X●|R4∧|"},
         "X○◆R5∨◆R3∧◆R4∧◆R1∧◆R2∧", "左", 4.5, 3, {"S∧|N∧|", "", "", "", "N∨|S∨|", ""}, false},
        {"not less", {"S∧|X○|R1∧|", "R1∨|X●|R2∧|", "R2∨|X◎|S∨|"}, "X○≮R1∧≮R2∧", "左", 2.5, 2.125,
         {"S∧|N∧|", "", "N∨|S∨|"}, true},
        {"cup worked example", {"S∧|电灯1∧|R1∧|", "电灯1∨|X○|", "R1∨|X●|R2∧|", "R2∨|X◎|S∨|"},
         "X○∪电灯1∧∪R1∧∪R2∧", "左", 3.5, 2.125, {"S∧|N∧|", "", "", "N∨|S∨|"}, true},
        {"proportional", {"S∧|X○|R1∧|", "R1∨|X●|R2∧|", "R2∨|R6∨|S∨|", "X◎|R6∧|"}, "X○∝R6∧∝R1∧∝R2∧",
         "左", 2.5, 3, {"S∧|N∧|", "", "N∨|S∨|", ""}, true},
        {"congruent", {"S∧|R3∧|R1∧|", "R3∨|X○|", "R1∨|X●|R2∧|", "R2∨|R6∨|S∨|", "X◎|R6∧|"},
         "X○≌R3∧≌R6∧≌R1∧≌R2∧", "左", 3.5, 3, {"S∧|N∧|", "", "", "N∨|S∨|", ""}, true},
        {"not greater", {"S∧|X○|R1∧|", "R1∨|R7∨|R2∧|", "R2∨|X◎|S∨|", "X●|R7∧|"}, "X○≯R7∨≯R1∧≯R2∧",
         "左", 3.5, 3.125, {"S∧|N∧|", "", "N∨|S∨|", ""}, true},
        {"cap", {"S∧|R3∧|R1∧|", "R3∨|X○|", "R1∨|R7∨|R2∧|", "R2∨|X◎|S∨|", "X●|R7∧|"},
         "X○∩R7∨∩R3∧∩R1∧∩R2∧", "左", 3.5, 3.125, {"S∧|N∧|", "", "", "N∨|S∨|", ""}, true},
        {"infinity", {"S∧|X○|R1∧|", "R1∨|R7∨|R2∧|", "R2∨|R6∨|S∨|", "X●|R7∧|", "X◎|R6∧|"},
         "X○∞R7∨∞R6∧∞R1∧∞R2∧", "左", 3.5, 4, {"S∧|N∧|", "", "N∨|S∨|", "", ""}, true},
        {"tilde", {"S∧|R3∧|R1∧|", "R3∨|X○|", "R1∨|R7∨|R2∧|", "R2∨|R6∨|S∨|", "X●|R7∧|", "X◎|R6∧|"},
         "X○∽R7∨∽R3∧∽R6∧∽R1∧∽R2∧", "左", 3.5, 4, {"S∧|N∧|", "", "", "N∨|S∨|", "", ""}, true},
    };
    return cases;
}

}  // namespace tess::testing
