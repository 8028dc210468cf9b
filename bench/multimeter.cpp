// The bench multimeter: probe leads.
#include "bench/bench.hpp"

namespace tess {

std::vector<WirePoint> probeLeadPoints(const ComponentRecord& m, int lead) {
    // Lead 1 (red) leaves its socket at (x + 98, y + 211) and is stored for a
    // tip at (x - 1, y + 373); lead 2 (black) leaves at (x + 41, y + 211) and
    // is stored for a tip at (x + 77, y + 370).
    const bool red = lead == 1;
    const Table<int32_t>& path = red ? probeLead1Path : probeLead2Path;
    const int n = red ? probeLead1Count : probeLead2Count;
    const int socketX = m.x + (red ? 98 : 41);
    const int socketY = m.y + 211;
    const int shiftX = red ? m.probe1X - (m.x - 1) : m.probe2X - (m.x + 77);
    const int shiftY = red ? m.probe1Y - (m.y + 373) : m.probe2Y - (m.y + 370);

    // Point i moves by the share (i - 1) / (n - 1) of the tip's shift.
    auto share = [n](int i, int shift) {
        return n > 1 ? roundDown((i - 1) * static_cast<double>(shift) / (n - 1)) : 0;
    };
    std::vector<WirePoint> points;
    for (int i = 1; i <= n; ++i)
        points.push_back({socketX + path[2 * i - 1] + share(i, shiftX),
                          socketY + path[2 * i] + share(i, shiftY)});
    return points;
}

}  // namespace tess
