// The values a person sets on a part: which box sets what, the ranges and
// messages of typed values, the source's types, the meters' range kinds and
// the wires that follow a part's posts when its picture changes.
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

// The ranges keep every solve finite: with every resistance between 0.01 Ω
// and 1 MΩ and every voltage at most 220 V, no current, potential or
// equivalent resistance comes near the limits of a double.
constexpr SettingRange RANGES[] = {
    {0, 0, "", "", "", "", false},                              // None
    {0.1, 220, "0.1", "220", "电压", "伏", false},               // Emf
    {0, 1000, "0", "1000", "内阻", "欧", false},                 // InternalResistance
    {0.01, 1000000, "0.01", "1000000", "电阻", "欧", false},     // Resistance
    {0.1, 220, "0.1", "220", "额定电压", "伏", false},           // RatedVoltage
    {0.1, 1000, "0.1", "1000", "额定功率", "瓦", false},         // RatedPower
    {0, 100, "0", "100", "触点位置", "", true},                  // SliderPosition
    {0.00001, 0.1, "0.00001", "0.1", "量程", "安", false},       // GalvanometerScale
    {0.01, 10, "0.01", "10", "量程", "安", false},               // AmmeterScale
    {0.1, 250, "0.1", "250", "量程", "伏", false},               // VoltmeterScale
};

bool isOneOf(const std::string& kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds)
        if (kind == k) return true;
    return false;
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

const SettingRange& settingRange(Setting setting) { return RANGES[static_cast<int>(setting)]; }

Setting settingOf(const ComponentRecord& part, PanelBox box) {
    const std::string& k = part.kind;
    switch (box) {
    case PanelBox::Voltage:
        if (k == "电源") return part.state == 0 ? Setting::Emf : Setting::None;
        if (isOneOf(k, {"电灯", "电铃", "电动机"})) return Setting::RatedVoltage;
        if (k == "单压表") return Setting::VoltmeterScale;
        return Setting::None;
    case PanelBox::Resistance:
        if (k == "电源") return Setting::InternalResistance;
        if (isOneOf(k, {"电灯", "电铃", "电阻", "变阻器", "电动机"})) return Setting::Resistance;
        return Setting::None;
    case PanelBox::Slider:
        if (k == "变阻器") return Setting::SliderPosition;
        if (k == "电动机") return Setting::RatedPower;
        return Setting::None;
    case PanelBox::RatedCurrent:
        if (k == "单流计") return Setting::GalvanometerScale;
        if (k == "单流表") return Setting::AmmeterScale;
        return Setting::None;
    }
    return Setting::None;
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
    for (const char* reserved : {"■", "⊙", "◎", "‖"})
        if (text.find(reserved) != std::string::npos)
            return "名称中不能有“■”、“⊙”、“◎”或“‖”，请重新输入。";
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "名称中不能有控制字符，请重新输入。";
    if (text.size() > NAME_MAX_BYTES) return "名称太长：最多20个字节（10个汉字）。";
    return "";
}

void applySetting(ComponentRecord& part, Setting setting, double value) {
    const bool isSource = part.id == "电源1";
    auto motorFollows = [&part] {
        if (part.kind == "电动机" && part.ratedPower > 0)
            part.resistance = part.ratedVoltage * part.ratedVoltage / part.ratedPower;
    };
    switch (setting) {
    case Setting::None: return;
    case Setting::Emf:
        part.voltage = value;
        if (isSource) sourceEmf = value;
        return;
    case Setting::InternalResistance:
        part.resistance = value;
        if (isSource) sourceInternalResistance = value;
        return;
    case Setting::Resistance: part.resistance = value; return;
    case Setting::RatedVoltage:
        part.ratedVoltage = value;
        motorFollows();
        return;
    case Setting::RatedPower:
        part.ratedPower = value;
        motorFollows();
        return;
    case Setting::SliderPosition: part.state = static_cast<int32_t>(value); return;
    case Setting::GalvanometerScale:
    case Setting::AmmeterScale: part.ratedCurrent = value; return;
    case Setting::VoltmeterScale: part.ratedVoltage = value; return;
    }
}

std::string settingText(const ComponentRecord& part, Setting setting) {
    switch (setting) {
    case Setting::None: return "";
    case Setting::Emf: return realToText(part.voltage);
    case Setting::InternalResistance:
    case Setting::Resistance: return realToText(part.resistance);
    case Setting::RatedVoltage:
    case Setting::VoltmeterScale: return realToText(part.ratedVoltage);
    case Setting::RatedPower: return realToText(part.ratedPower);
    case Setting::SliderPosition: return intToText(part.state);
    case Setting::GalvanometerScale:
    case Setting::AmmeterScale: return realToText(part.ratedCurrent);
    }
    return "";
}

void followPosts(const ComponentRecord& before, const ComponentRecord& after, bool keepPosts) {
    const std::vector<PostSpot> old = postSpots(before);
    const std::vector<PostSpot> now = postSpots(after);
    auto follow = [&](WireRecord& wire, bool endA) {
        std::string& end = endA ? wire.endA : wire.endB;
        if (end.empty() || partIdOfTerminal(end) != before.id || wire.points.empty()) return;
        for (const PostSpot& spot : old) {
            if (spot.terminal != end) continue;
            for (const PostSpot& next : now) {
                if (keepPosts ? next.position != spot.position : next.terminal != end) continue;
                end = next.terminal;
                moveWireEnd(wire, endA, next.anchor);
                return;
            }
            return;
        }
    };
    for (Table<WireRecord>* table : {&wireTable, &freeWireTable})
        for (WireRecord& wire : *table) {
            follow(wire, true);
            follow(wire, false);
        }
    rewriteProbeContacts();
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

bool switchMeterKind(ComponentRecord& meter) {
    if (componentHasWire(meter.id) == 1) return false;
    const std::string& k = meter.kind;
    meter.state = 0;
    if (k == "双流表" || k == "单流表") {
        meter.kind = k == "双流表" ? "单流表" : "双流表";
        if (meter.kind == "双流表") meter.ratedCurrent = 3;
    } else if (k == "双压表" || k == "单压表") {
        meter.kind = k == "双压表" ? "单压表" : "双压表";
        if (meter.kind == "双压表") meter.ratedVoltage = 15;
    }
    return true;
}

std::string meterKindRefusal(const ComponentRecord& meter) {
    return " 提示：" + meter.label + "上接有导线或表笔，不能切换单量程和双量程；请先删除它上面的导线，再双击它。";
}

}  // namespace tess
