// The values a person sets on a part: which box sets what, the ranges and
// messages of typed values, the source's types, the meters' range kinds and
// the wires that follow a part's posts when its picture changes.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "bench/bench.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"

namespace tess {

double generalSourceVoltage = 0;

namespace {

// Which field of a part a setting shows and sets.
enum class Field { None, Voltage, Resistance, RatedCurrent, RatedVoltage, RatedPower, State };

struct SettingField {
    Field field;
    SettingRange range;
};

// By Setting. The ranges keep every solve finite: with every resistance
// between 0.01 Ω and 1 MΩ and every voltage at most 220 V, no current,
// potential or equivalent resistance comes near the limits of a double.
constexpr SettingField SETTINGS[] = {
    {Field::None, {0, 0, "", "", "", "", false}},                                 // None
    {Field::Voltage, {0.1, 220, "0.1", "220", "电压", "伏", false}},              // Emf
    {Field::Resistance, {0, 1000, "0", "1000", "内阻", "欧", false}},             // InternalResistance
    {Field::Resistance, {0.01, 1000000, "0.01", "1000000", "电阻", "欧", false}}, // Resistance
    {Field::RatedVoltage, {0.1, 220, "0.1", "220", "额定电压", "伏", false}},     // RatedVoltage
    {Field::RatedPower, {0.1, 1000, "0.1", "1000", "额定功率", "瓦", false}},     // RatedPower
    {Field::State, {0, 100, "0", "100", "触点位置", "", true}},                   // SliderPosition
    {Field::RatedCurrent, {0.00001, 0.1, "0.00001", "0.1", "量程", "安", false}}, // GalvanometerScale
    {Field::RatedCurrent, {0.01, 10, "0.01", "10", "量程", "安", false}},         // AmmeterScale
    {Field::RatedVoltage, {0.1, 250, "0.1", "250", "量程", "伏", false}},         // VoltmeterScale
};

const SettingField& settingField(Setting setting) { return SETTINGS[static_cast<int>(setting)]; }

constexpr bool EDIT = false;
constexpr bool READ_ONLY = true;
constexpr int32_t ANY_STATE = -1;

// What each value box of the panel shows and sets, by kind; the first row
// that fits a part holds, and the rows of kind "" fit every part. The
// resistance box keeps its caption.
constexpr PanelRow PANEL_ROWS[] = {
    {"电源", PanelBox::Voltage, 0, "电压(Ⅴ)：", Setting::Emf, EDIT},
    {"电源", PanelBox::Voltage, ANY_STATE, "电压(Ⅴ)：", Setting::Emf, READ_ONLY},  // cells: by their number
    {"电灯", PanelBox::Voltage, ANY_STATE, "额定电压(Ⅴ)：", Setting::RatedVoltage, EDIT},
    {"电铃", PanelBox::Voltage, ANY_STATE, "额定电压(Ⅴ)：", Setting::RatedVoltage, EDIT},
    {"电动机", PanelBox::Voltage, ANY_STATE, "额定电压(Ⅴ)：", Setting::RatedVoltage, EDIT},
    {"单压表", PanelBox::Voltage, ANY_STATE, "量程(Ⅴ)：", Setting::VoltmeterScale, EDIT},
    {"双压表", PanelBox::Voltage, ANY_STATE, "量程(Ⅴ)：", Setting::VoltmeterScale, READ_ONLY},  // by its wires
    {"二极管", PanelBox::Voltage, ANY_STATE, "颜色：", Setting::None, READ_ONLY},  // the colour list instead
    {"", PanelBox::Voltage, ANY_STATE, "电压(Ⅴ)：", Setting::None, READ_ONLY},

    {"电源", PanelBox::Resistance, ANY_STATE, nullptr, Setting::InternalResistance, EDIT},
    {"电灯", PanelBox::Resistance, ANY_STATE, nullptr, Setting::Resistance, EDIT},
    {"电铃", PanelBox::Resistance, ANY_STATE, nullptr, Setting::Resistance, EDIT},
    {"电阻", PanelBox::Resistance, ANY_STATE, nullptr, Setting::Resistance, EDIT},
    {"变阻器", PanelBox::Resistance, ANY_STATE, nullptr, Setting::Resistance, EDIT},
    {"电动机", PanelBox::Resistance, ANY_STATE, nullptr, Setting::Resistance, EDIT},
    // The multimeter keeps its ohm-zero knob's angle where the others keep a
    // resistance: the panel shows no resistance for it.
    {"多用表", PanelBox::Resistance, ANY_STATE, nullptr, Setting::None, READ_ONLY},
    // Every other part shows its resistance; a resistance box's is set in its window.
    {"", PanelBox::Resistance, ANY_STATE, nullptr, Setting::Resistance, READ_ONLY},

    {"变阻器", PanelBox::Slider, ANY_STATE, "触点位置(%)：", Setting::SliderPosition, EDIT},
    {"电动机", PanelBox::Slider, ANY_STATE, "额定功率(W)：", Setting::RatedPower, EDIT},
    {"", PanelBox::Slider, ANY_STATE, "触点位置(%)：", Setting::None, READ_ONLY},

    {"单流计", PanelBox::RatedCurrent, ANY_STATE, "量程(A)：", Setting::GalvanometerScale, EDIT},
    {"单流表", PanelBox::RatedCurrent, ANY_STATE, "量程(A)：", Setting::AmmeterScale, EDIT},
    {"双流表", PanelBox::RatedCurrent, ANY_STATE, "量程(A)：", Setting::AmmeterScale, READ_ONLY},  // by its wires
    {"", PanelBox::RatedCurrent, ANY_STATE, "额定电流(A)：", Setting::None, READ_ONLY},
};

// The meters that come in a dual-range and a single-range kind: the two
// kinds, the field of the full scale and the dual-range kind's small and
// large full scales.
struct RangeKinds {
    const char* dual;
    const char* single;
    Field field;
    double small;
    double large;
};
constexpr RangeKinds RANGE_KINDS[] = {
    {"双流表", "单流表", Field::RatedCurrent, 0.6, 3},
    {"双压表", "单压表", Field::RatedVoltage, 3, 15},
};

const RangeKinds* rangeKindsOf(const std::string& kind) {
    for (const RangeKinds& r : RANGE_KINDS)
        if (kind == r.dual || kind == r.single) return &r;
    return nullptr;
}

double fieldValue(const ComponentRecord& part, Field field) {
    switch (field) {
    case Field::None: return 0;
    case Field::Voltage: return part.voltage;
    case Field::Resistance: return part.resistance;
    case Field::RatedCurrent: return part.ratedCurrent;
    case Field::RatedVoltage: return part.ratedVoltage;
    case Field::RatedPower: return part.ratedPower;
    case Field::State: return part.state;
    }
    return 0;
}

void setFieldValue(ComponentRecord& part, Field field, double value) {
    switch (field) {
    case Field::None: return;
    case Field::Voltage: part.voltage = value; return;
    case Field::Resistance: part.resistance = value; return;
    case Field::RatedCurrent: part.ratedCurrent = value; return;
    case Field::RatedVoltage: part.ratedVoltage = value; return;
    case Field::RatedPower: part.ratedPower = value; return;
    case Field::State: part.state = static_cast<int32_t>(value); return;
    }
}

// Full-width digits, point and signs (as a Chinese input method types them)
// become their ASCII forms; blanks around the text go.
std::string plainNumberText(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); i += charLength(text, i)) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            plain += text[i];
            continue;
        }
        const auto trail = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (lead == 0xA3 && trail >= 0xB0 && trail <= 0xB9) {
            plain += static_cast<char>('0' + (trail - 0xB0));
        } else if (lead == 0xA3 && (trail == 0xAE || trail == 0xAD || trail == 0xAB)) {
            plain += trail == 0xAE ? '.' : trail == 0xAD ? '-' : '+';
        } else if (lead == 0xA1 && trail == 0xA1) {
            plain += ' ';  // the full-width blank
        } else {
            plain += text.substr(i, charLength(text, i));
        }
    }
    const size_t first = plain.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return plain.substr(first, plain.find_last_not_of(' ') - first + 1);
}

std::string rangeLine(const SettingRange& r) {
    std::string line = "允许范围：" + std::string(r.lowText) + "～" + r.highText + r.unit;
    return line + (r.whole ? "，只能是整数。" : "。");
}

}  // namespace

void moveWireEnd(WireRecord& wire, bool endA, WirePoint to) {
    Table<WirePoint>& points = wire.points;
    const long count = points.size();
    if (count == 0) return;
    const long moved = endA ? 1 : count;
    const double dx = to.x - points[moved].x;
    const double dy = to.y - points[moved].y;
    // Each point's share of the shift is its distance along the wire from the
    // end that stays, over the whole length, so the path bends smoothly
    // instead of kinking where the post used to be.
    std::vector<double> fromA(static_cast<size_t>(count) + 1, 0.0);  // 1-based like the points
    for (long i = 2; i <= count; ++i)
        fromA[i] = fromA[i - 1] + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    const double length = fromA[count];
    for (long i = 1; i <= count; ++i) {
        const double share = length > 0 ? (endA ? length - fromA[i] : fromA[i]) / length : (i == moved ? 1.0 : 0.0);
        points[i].x += static_cast<int32_t>(std::lround(dx * share));
        points[i].y += static_cast<int32_t>(std::lround(dy * share));
    }
    points[moved] = to;
}

const SettingRange& settingRange(Setting setting) { return settingField(setting).range; }

const PanelRow& panelRow(const ComponentRecord& part, PanelBox box) {
    for (const PanelRow& row : PANEL_ROWS) {
        if (row.box != box || (*row.kind != '\0' && part.kind != row.kind)) continue;
        if (row.state == ANY_STATE || row.state == part.state) return row;
    }
    // Every box has a row for every kind ("" fits all).
    static constexpr PanelRow NONE{"", PanelBox::Voltage, ANY_STATE, nullptr, Setting::None, READ_ONLY};
    return NONE;
}

Setting settingOf(const ComponentRecord& part, PanelBox box) {
    const PanelRow& row = panelRow(part, box);
    return row.readOnly ? Setting::None : row.setting;
}

std::string checkSettingText(Setting setting, const std::string& text, double& value) {
    const SettingRange& r = settingRange(setting);
    const std::string plain = plainNumberText(text);
    if (plain.empty()) return "请输入" + std::string(r.name) + "。\n" + rangeLine(r);

    const char* first = plain.data() + (plain[0] == '+' ? 1 : 0);
    const char* last = plain.data() + plain.size();
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    const bool negative = first < last && *first == '-';
    if (end != last || first == last || (error != std::errc{} && error != std::errc::result_out_of_range) ||
        (error == std::errc{} && !std::isfinite(number)))
        return "“" + text + "”不是一个有效的数。\n" + rangeLine(r);
    if (negative && !(error == std::errc{} && number == 0)) return std::string(r.name) + "不能是负数。\n" + rangeLine(r);
    if (error == std::errc{} && number == 0 && r.low > 0) {
        if (setting == Setting::Resistance) return "电阻不能为零，请重新输入。\n" + rangeLine(r);
        return std::string(r.name) + "不能为零。\n" + rangeLine(r);
    }
    if (error != std::errc{} || number < r.low || number > r.high)
        return std::string(r.name) + "超出了允许的范围。\n" + rangeLine(r);
    if (r.whole && number != std::floor(number)) return std::string(r.name) + "只能是整数。\n" + rangeLine(r);
    value = number == 0 ? 0 : number;  // no negative zero
    return "";
}

std::string checkNameText(const std::string& text, bool fitsGbk) {
    if (text.find_first_not_of(' ') == std::string::npos) return "名称不能为空。";
    if (!fitsGbk) return "名称中有不能保存的字符，请只用汉字、字母、数字和常用符号。";
    // The signs that separate an experiment file's records, found as
    // characters: the last byte of one character and the first of the next
    // can look like one ("啊呀" holds the bytes of "⊙").
    for (const char* reserved : {"■", "⊙", "◎", "‖"})
        if (containsText(text, reserved))
            return "名称中不能有“■”、“⊙”、“◎”或“‖”，请重新输入。";
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "名称中不能有控制字符，请重新输入。";
    if (text.size() > NAME_MAX_BYTES) return "名称太长：最多20个字节（10个汉字）。";
    return "";
}

namespace {

// A positive value rounded to four significant digits, up or down.
double roundedToFourDigits(double value, bool up) {
    if (!(value > 0) || !std::isfinite(value)) return value;
    const double scale = std::pow(10.0, 3 - std::floor(std::log10(value)));
    const double scaled = value * scale;
    return (up ? std::ceil(scaled - 1e-9) : std::floor(scaled + 1e-9)) / scale;
}

constexpr const SettingRange& rangeOf(Setting setting) { return SETTINGS[static_cast<int>(setting)].range; }
constexpr SettingRange MOTOR_VOLTS = rangeOf(Setting::RatedVoltage);
constexpr SettingRange MOTOR_WATTS = rangeOf(Setting::RatedPower);
constexpr SettingRange RESISTANCES = rangeOf(Setting::Resistance);
// Within the rated values' ranges the motor's resistance, volts² / watts,
// stays below the largest resistance allowed (220² / 0.1 = 484000 Ω), so only
// a too small one is refused; and whatever one rated value is, the other's
// range holds values that give an allowed resistance, so the refusal always
// names a range.
static_assert(MOTOR_VOLTS.high * MOTOR_VOLTS.high / MOTOR_WATTS.low < RESISTANCES.high);
static_assert(RESISTANCES.low * MOTOR_WATTS.high < MOTOR_VOLTS.high * MOTOR_VOLTS.high);
static_assert(MOTOR_VOLTS.low * MOTOR_VOLTS.low / RESISTANCES.low > MOTOR_WATTS.low);

}  // namespace

std::string checkSettingValue(const ComponentRecord& part, Setting setting, double value) {
    if (part.kind != "电动机" || (setting != Setting::RatedVoltage && setting != Setting::RatedPower)) return "";
    const bool voltage = setting == Setting::RatedVoltage;
    const double volts = voltage ? value : part.ratedVoltage;
    const double watts = voltage ? part.ratedPower : value;
    if (!(watts > 0)) return "";  // without a power the resistance does not follow
    const double ohms = volts * volts / watts;
    const SettingRange& allowed = settingRange(Setting::Resistance);
    if (!exceeds(allowed.low, ohms)) return "";

    // The values of the typed quantity that keep the resistance in range,
    // within the quantity's own range.
    const SettingRange& own = settingRange(setting);
    double low = voltage ? std::sqrt(allowed.low * watts) : volts * volts / allowed.high;
    double high = voltage ? std::sqrt(allowed.high * watts) : volts * volts / allowed.low;
    low = std::max(own.low, roundedToFourDigits(low, true));
    high = std::min(own.high, roundedToFourDigits(high, false));
    const std::string why = "电动机的电阻等于额定电压的平方除以额定功率；额定电压为" + plainRealText(volts) +
                            "伏、额定功率为" + plainRealText(watts) + "瓦时，电阻为" + plainRealText(ohms) +
                            "欧，小于允许的最小值" + allowed.lowText + "欧。";
    const std::string given =
        voltage ? "额定功率为" + plainRealText(watts) + "瓦" : "额定电压为" + plainRealText(volts) + "伏";
    return why + "\n" + given + "时，" + own.name + "的允许范围：" + plainRealText(low) + "～" + plainRealText(high) +
           own.unit + "。";
}

void applySetting(ComponentRecord& part, Setting setting, double value) {
    const Field field = settingField(setting).field;
    setFieldValue(part, field, value);
    if (part.id == "电源1") {
        if (setting == Setting::Emf) sourceEmf = value;
        if (setting == Setting::InternalResistance) sourceInternalResistance = value;
    }
    if (part.kind == "电动机" && (field == Field::RatedVoltage || field == Field::RatedPower) && part.ratedPower > 0)
        part.resistance = part.ratedVoltage * part.ratedVoltage / part.ratedPower;
}

std::string settingText(const ComponentRecord& part, Setting setting) {
    const Field field = settingField(setting).field;
    if (field == Field::None) return "";
    if (field == Field::State) return intToText(part.state);
    return realToText(fieldValue(part, field));
}

void followPosts(const ComponentRecord& before, const ComponentRecord& after, bool keepPosts) {
    const std::vector<PostSpot> old = postSpots(before);
    const std::vector<PostSpot> now = postSpots(after);
    // The post an end on the old post of terminal `end` goes to: the post in
    // the same place, or the post of the same terminal. Fills `from` with the
    // old post; nullptr when the end is on no post of the old picture or the
    // new picture has no such post.
    auto successor = [&](const std::string& end, const PostSpot*& from) -> const PostSpot* {
        if (end.empty() || partIdOfTerminal(end) != before.id) return nullptr;
        for (const PostSpot& spot : old) {
            if (spot.terminal != end) continue;
            from = &spot;
            for (const PostSpot& next : now)
                if (keepPosts ? next.position == spot.position : next.terminal == end) return &next;
            return nullptr;
        }
        return nullptr;
    };
    auto follow = [&](WireRecord& wire, bool endA) {
        std::string& end = endA ? wire.endA : wire.endB;
        const PostSpot* from = nullptr;
        const PostSpot* next = successor(end, from);
        if (next == nullptr || wire.points.empty()) return;
        end = next->terminal;
        moveWireEnd(wire, endA, next->anchor);
    };
    for (Table<WireRecord>* table : {&wireTable, &freeWireTable})
        for (WireRecord& wire : *table) {
            follow(wire, true);
            follow(wire, false);
        }

    // A probe tip touching one of the part's posts goes with it as a wire's
    // end does: it keeps its offset from the post's point, or goes onto the
    // point when that offset lies outside the new post's reach.
    if (multimeterIndex <= 0) return;
    ComponentRecord& m = componentTable[multimeterIndex];
    for (WireRecord& contact : wireTable) {
        const bool tip1 = contact.endA == m.id + FIRST_END;
        if (!contact.points.empty() || (!tip1 && contact.endA != m.id + SECOND_END)) continue;
        const PostSpot* from = nullptr;
        const PostSpot* next = successor(contact.endB, from);
        if (next == nullptr) continue;
        contact.endB = next->terminal;
        int32_t& x = tip1 ? m.probe1X : m.probe2X;
        int32_t& y = tip1 ? m.probe1Y : m.probe2Y;
        x += next->anchor.x - from->anchor.x;
        y += next->anchor.y - from->anchor.y;
        if (x < next->left || x >= next->right || y < next->top || y >= next->bottom) {
            x = next->anchor.x;
            y = next->anchor.y;
        }
    }
}

void stepSourceType(ComponentRecord& source) {
    const ComponentRecord before = source;
    if (source.state == 0) generalSourceVoltage = source.voltage;
    source.state = (source.state + 1) % 8;
    if (source.state < 0) source.state = 0;
    if (source.state == 0)
        source.voltage = generalSourceVoltage > 0 ? generalSourceVoltage : 6;
    else if (source.state <= 4)
        source.voltage = 1.5 * source.state;
    else
        source.voltage = 2.0 * (source.state - 4);
    source.polarity = 0;
    source.resistance = 0;
    if (source.id == "电源1") {
        sourceEmf = source.voltage;
        sourceInternalResistance = 0;
        sourceTypeCopy = source.state;
        sourcePolarityCopy = 0;
    }
    followPosts(before, source, false);
}

bool hasRangeKinds(const ComponentRecord& part) { return rangeKindsOf(part.kind) != nullptr; }

bool isDualRangeMeter(const ComponentRecord& part) {
    const RangeKinds* kinds = rangeKindsOf(part.kind);
    return kinds != nullptr && part.kind == kinds->dual;
}

void setDualRange(ComponentRecord& meter, bool small) {
    if (const RangeKinds* kinds = rangeKindsOf(meter.kind))
        setFieldValue(meter, kinds->field, small ? kinds->small : kinds->large);
}

bool switchMeterKind(ComponentRecord& meter) {
    if (componentHasWire(meter.id) == 1) return false;
    const RangeKinds* kinds = rangeKindsOf(meter.kind);
    if (kinds == nullptr) return false;
    meter.state = 0;
    const bool toSingle = meter.kind == kinds->dual;
    meter.kind = toSingle ? kinds->single : kinds->dual;
    if (!toSingle) setDualRange(meter, false);
    return true;
}

std::string meterKindRefusal(const ComponentRecord& meter) {
    return " 提示：" + meter.label + "上接有导线或表笔，不能切换单量程和双量程；请先删除它上面的导线，再双击它。";
}

}  // namespace tess
