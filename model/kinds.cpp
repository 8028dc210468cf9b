/*
 * Maps each kind text to a counter slot and an id base, and builds ids from per-slot counters held
 * in kindCounters. It also fills new part records with kind-specific starting values and names a
 * part's posts and terminals. placeComponent ties this together: the id must be made before the
 * record is built and appended. It also updates the source copies, multimeterIndex, motorList or
 * bellList for the kinds that need them. Terminal names are a part id followed by a post mark, and
 * partIdOfTerminal strips them back to the id.
 */
#include "model/kinds.hpp"

#include "model/globals.hpp"
#include "model/random.hpp"

namespace tess {

namespace {

// Kinds that share a slot also share an id base and one counter, so placing a "双流表" and then a
// "单流表" gives 理想电流表1 and 理想电流表2.
struct KindInfo {
    const char* kind;
    int slot;
    const char* idBase;
};

// Counter slot and id base of every kind.
const KindInfo KIND_INFO[] = {
    {"电源", 1, "电源"},         {"开关", 2, "开关"},         {"电灯", 3, "电灯"},
    {"电阻", 4, "电阻"},         {"变阻器", 5, "变阻器"},     {"电动机", 6, "电动机"},
    {"双流表", 7, "理想电流表"}, {"单流表", 7, "理想电流表"}, {"双压表", 8, "理想电压表"},
    {"单压表", 8, "理想电压表"}, {"单流计", 9, "理想电流计"}, {"电阻箱", 10, "电阻箱"},
    {"多用表", 11, "多用表"},    {"双掷", 12, "双掷开关"},    {"电铃", 13, "电铃"},
    {"二极管", 14, "二极管"},    {"接线柱", 15, "接线柱"},
};

// Linear search by exact text. An unknown kind gives nullptr, which the two accessors turn into
// slot 0 or an empty base.
const KindInfo* infoOf(const std::string& kind) {
    for (const KindInfo& info : KIND_INFO)
        if (kind == info.kind) return &info;
    return nullptr;
}

// Needle offsets of a new multimeter, chosen by a random integer 1 to 5.
const double MULTIMETER_REST_OFFSETS[] = {-2.4, -3, 2.4, -1.2, 1.8};

}  // namespace

int kindCounterSlot(const std::string& kind) {
    const KindInfo* info = infoOf(kind);
    return info ? info->slot : 0;
}

std::string kindIdBase(const std::string& kind) {
    const KindInfo* info = infoOf(kind);
    return info ? info->idBase : "";
}

bool isOneOnlyKind(const std::string& kind) {
    return kind == "电源" || kind == "多用表" || kind == "二极管";
}

void fillKindNameTable() {
    static const char* const NAMES[KIND_COUNT] = {"电源",   "开关",   "双掷",   "电灯",   "电铃",
                                                  "电阻",   "电阻箱", "变阻器", "电动机", "单流计",
                                                  "双流表", "双压表", "多用表", "二极管", "接线柱"};
    kindNameTable.reset(KIND_COUNT);
    // Names go into slots 1 to 15 in the box's order, which is not the order of the KIND_INFO
    // counter slots.
    for (int i = 1; i <= KIND_COUNT; ++i) kindNameTable[i] = NAMES[i - 1];
}

std::string makeComponentId(const std::string& kind) {
    int slot = kindCounterSlot(kind);
    // An unknown kind gets "" without touching any counter.
    if (slot == 0) return "";
    int32_t& counter = kindCounters[slot];
    // A one-only kind gets its base plus "1" the first time. It is refused while its counter is
    // nonzero.
    if (isOneOnlyKind(kind)) {
        if (counter != 0) return "";
        counter = 1;
        return kindIdBase(kind) + "1";
    }
    // Other kinds count up per slot, so the third "开关" placed gets 开关3. Counters only rise here.
    counter += 1;
    return kindIdBase(kind) + intToText(counter);
}

ComponentRecord placementRecord(const std::string& kind, int clickX, int clickY) {
    ComponentRecord r;
    r.kind = kind;
    r.x = clickX;
    r.y = clickY;
    if (kind == "电源") {
        r.voltage = 6;
    } else if (kind == "电灯") {
        r.resistance = 10;
        r.ratedVoltage = 6;
    } else if (kind == "电阻") {
        r.resistance = 100;
    } else if (kind == "变阻器") {
        r.state = 50;
        r.resistance = 50;
    } else if (kind == "电动机") {
        r.resistance = 18;
        r.ratedVoltage = 6;
        r.ratedPower = 2;
    } else if (kind == "双流表") {
        r.ratedCurrent = 3;
    } else if (kind == "双压表") {
        r.ratedVoltage = 15;
    } else if (kind == "单流计") {
        r.ratedCurrent = 0.003;
    } else if (kind == "电阻箱") {
        r.resistance = 10;
    } else if (kind == "多用表") {
        r.state = 1;
        r.polarity = 1;
        // randomBetween(1, 5) picks one of the five offsets (the -1 makes it a 0-based index). The
        // voltage field therefore starts at one of 222.6, 222, 227.4, 223.8 or 226.8.
        r.voltage = 225 + MULTIMETER_REST_OFFSETS[randomBetween(1, 5) - 1];
        r.resistance = 90;
        r.resistanceReading = NOT_MEASURED;
        // The body is moved by (-70, -126) from the click, and the probe tips are set relative to
        // the body. A click at (200, 200) puts the body at (130, 74), probe 1 at (129, 422) and
        // probe 2 at (207, 422).
        r.x = clickX - 70;
        r.y = clickY - 126;
        r.probe1X = r.x - 1;
        r.probe1Y = r.y + 348;
        r.probe2X = r.x + 77;
        r.probe2Y = r.y + 348;
    } else if (kind == "电铃") {
        r.resistance = 5;
        r.ratedVoltage = 3;
    }
    return r;
}

long placeComponent(const std::string& kind, int clickX, int clickY) {
    std::string id = makeComponentId(kind);
    // The id is made first so that a refused or unknown kind returns before any table or global is
    // changed.
    if (id.empty()) return 0;
    ComponentRecord r = placementRecord(kind, clickX, clickY);
    r.id = id;
    // A leading "理想" is dropped from the label, so 理想电压表2 is labelled 电压表2.
    r.label = startsWith(id, "理想") ? id.substr(std::string("理想").size()) : id;
    componentTable.append(r);
    // Right after the append, the table size is the new part's 1-based index.
    long index = componentTable.size();
    if (kind == "电源") {
        sourceEmf = 6;
        sourceInternalResistance = 0;
        // The copies the diagram reads follow the new source from here on
        // (its type and polarity changes keep them).
        sourceTypeCopy = r.state;
        sourcePolarityCopy = r.polarity;
    } else if (kind == "多用表") {
        multimeterIndex = static_cast<int32_t>(index);
    } else if (kind == "电动机") {
        MotorRecord m;
        m.id = id;
        m.x = r.x;
        m.y = r.y;
        motorList.append(m);
    } else if (kind == "电铃") {
        bellList.append(BellRecord{id, 0});
    }
    return index;
}

TextList postMarks(const ComponentRecord& part) {
    const std::string& k = part.kind;
    if (k == "开关" || k == "电灯" || k == "电铃" || k == "电阻" || k == "电阻箱")
        return textList({"∧", "∨"}, "post marks");
    if (k == "电动机" || k == "单流计" || k == "单流表" || k == "单压表")
        return textList({"∨", "∧"}, "post marks");
    // Both positive posts of a dual-range meter carry "∧". terminalNames merges them into one
    // name.
    if (k == "双流表" || k == "双压表") return textList({"∨", "∧", "∧"}, "post marks");
    if (k == "接线柱") return textList({"∧"}, "post marks");
    if (k == "变阻器") return textList({"左∧", "左∨", "右∧", "右∨"}, "post marks");
    if (k == "双掷") return textList({"左∧", "左∨", "右∨"}, "post marks");
    if (k == "电源" || k == "二极管") {
        // Which post is positive depends on the picture: the single storage
        // cell and the three-cell battery carry their positive pole on the
        // right. Polarity 1 exchanges the two.
        bool positiveOnRight = k == "电源" && (part.state == 5 || part.state == 7);
        // Polarity 1 flips whichever side the picture gives. A state-5 source with polarity 1
        // therefore lists "∧" first.
        if (part.polarity == 1) positiveOnRight = !positiveOnRight;
        return positiveOnRight ? textList({"∨", "∧"}, "post marks")
                               : textList({"∧", "∨"}, "post marks");
    }
    return TextList("post marks");
}

TextList terminalNames(const ComponentRecord& part) {
    TextList names("terminal names");
    if (part.kind == "多用表") {
        names.append(part.id + "∧");
        names.append(part.id + "∨");
        return names;
    }
    for (const std::string& mark : postMarks(part)) {
        std::string name = part.id + mark;
        bool seen = false;
        // Duplicates are skipped, so marks ∨, ∧, ∧ give just the two names id∨ and id∧.
        for (const std::string& n : names) seen = seen || n == name;
        if (!seen) names.append(name);
    }
    return names;
}

std::string partIdOfTerminal(const std::string& terminalName) {
    // For example, "变阻器1左∧" loses its final mark and then the "左", giving "变阻器1".
    return removeAll(removeAll(dropLastTwo(terminalName), "左"), "右");
}

}  // namespace tess
