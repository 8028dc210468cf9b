// The needle segments of the bench meters and the shapes of the two coiled
// probe leads of the bench multimeter.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "artwork.hpp"

namespace art {

namespace {

// Monotone cubic (Fritsch-Carlson) through the knots.
double monotoneCubic(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
    const size_t n = xs.size();
    std::vector<double> d(n - 1), m(n);
    for (size_t i = 0; i + 1 < n; ++i) d[i] = (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]);
    m[0] = d[0];
    m[n - 1] = d[n - 2];
    for (size_t i = 1; i + 1 < n; ++i)
        m[i] = (d[i - 1] * d[i] <= 0) ? 0 : (d[i - 1] + d[i]) / 2;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (d[i] == 0) { m[i] = m[i + 1] = 0; continue; }
        double a = m[i] / d[i], b = m[i + 1] / d[i], h = a * a + b * b;
        if (h > 9) { double t = 3 / std::sqrt(h); m[i] = t * a * d[i]; m[i + 1] = t * b * d[i]; }
    }
    size_t k = 0;
    while (k + 2 < n && x > xs[k + 1]) ++k;
    double h = xs[k + 1] - xs[k], t = (x - xs[k]) / h;
    double h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t;
    double h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
    return h00 * ys[k] + h10 * h * m[k] + h01 * ys[k + 1] + h11 * h * m[k + 1];
}

}  // namespace

std::vector<NeedleRow> needleSegmentTable() {
    // The rows fixed by the meter design (step: x1, y1, x2, y2).
    const std::map<int, NeedleRow> fixed = {
        {-1, {68, 54, 57, 30}},  {0, {71, 54, 62, 27}},   {15, {83, 54, 83, 20}},
        {30, {93, 54, 103, 18}}, {45, {103, 54, 121, 21}}, {60, {112, 54, 138, 27}},
        {61, {118, 54, 143, 30}}};
    // The tips of the fixed rows lie on the scale arc around (100, 102) with a
    // radius of 84; the steps between them are spread smoothly along that arc
    // and the needle's foot on the window edge y = 54 follows likewise.
    const double cx = 100, cy = 102, radius = 84;
    std::vector<double> ks, angles, feet;
    for (int s : {0, 15, 30, 45, 60}) {
        const NeedleRow& r = fixed.at(s);
        ks.push_back(s);
        angles.push_back(std::atan2(r[3] - cy, r[2] - cx));
        feet.push_back(r[0]);
    }
    std::vector<NeedleRow> rows;
    for (int step = -1; step <= 61; ++step) {
        if (auto it = fixed.find(step); it != fixed.end()) {
            rows.push_back(it->second);
            continue;
        }
        double a = monotoneCubic(ks, angles, step);
        int x2 = int(std::lround(cx + radius * std::cos(a)));
        int y2 = int(std::lround(cy + radius * std::sin(a)));
        int x1 = int(std::lround(monotoneCubic(ks, feet, step)));
        rows.push_back({x1, 54, x2, y2});
    }
    return rows;
}

namespace {

struct LeadShape {
    std::vector<std::pair<int, QPoint>> fixedPoints;  // 1-based pair number, point
    QRect bounds;
    double maxStep;
    double loopRadius;
};

// One stretch of the lead between two fixed points: a helix seen from the
// side, i.e. loops around the straight line between the points, with a
// whole number of turns so that it starts and ends on the line.
std::vector<QPointF> coilCurve(QPointF a, QPointF b, int turns, double radius, double lean) {
    std::vector<QPointF> pts;
    QPointF axis = b - a;
    double len = std::hypot(axis.x(), axis.y());
    QPointF u = len > 0 ? axis / len : QPointF(1, 0);
    QPointF n(-u.y(), u.x());
    const int samples = 4000;
    for (int i = 0; i <= samples; ++i) {
        double t = double(i) / samples;
        double th = 2 * M_PI * turns * t;
        QPointF c = a + axis * t;
        pts.push_back(c + n * (radius * std::sin(th)) * lean + u * (radius * 0.8 * (std::cos(th) - 1)));
    }
    return pts;
}

double curveLength(const std::vector<QPointF>& c) {
    double l = 0;
    for (size_t i = 1; i < c.size(); ++i) l += std::hypot(c[i].x() - c[i - 1].x(), c[i].y() - c[i - 1].y());
    return l;
}

QPointF pointAtLength(const std::vector<QPointF>& c, double target) {
    double l = 0;
    for (size_t i = 1; i < c.size(); ++i) {
        double seg = std::hypot(c[i].x() - c[i - 1].x(), c[i].y() - c[i - 1].y());
        if (l + seg >= target && seg > 0) return c[i - 1] + (c[i] - c[i - 1]) * ((target - l) / seg);
        l += seg;
    }
    return c.back();
}

std::vector<QPoint> buildLead(const LeadShape& shape) {
    std::vector<QPoint> out{shape.fixedPoints.front().second};
    const int limit = int(std::floor(shape.maxStep));
    std::vector<QPoint> steps;
    for (int dy = -limit; dy <= limit; ++dy)
        for (int dx = -limit; dx <= limit; ++dx)
            if (dx * dx + dy * dy <= shape.maxStep * shape.maxStep + 1e-9) steps.push_back({dx, dy});
    // Whether b can be reached from a in m steps (a sufficient test).
    auto reachable = [&](QPoint a, QPoint b, int m) {
        int ax = std::abs(b.x() - a.x()), ay = std::abs(b.y() - a.y());
        if (shape.maxStep < 2.5) return ax + ay <= 2 * m;  // steps with |dx| + |dy| <= 2
        return std::max(ax, ay) <= 2 * m;                 // steps with both |d| <= 2
    };
    for (size_t k = 0; k + 1 < shape.fixedPoints.size(); ++k) {
        auto [ia, pa] = shape.fixedPoints[k];
        auto [ib, pb] = shape.fixedPoints[k + 1];
        int n = ib - ia;
        // As many turns as the points allow at an easy pace (about 1.45 px a
        // step); short stretches run straight.
        std::vector<QPointF> curve = coilCurve(pa, pb, 0, 0, 1);
        for (int t = 1; t <= 12 && n >= 25; ++t) {
            auto c = coilCurve(pa, pb, t, shape.loopRadius, 1.0);
            if (curveLength(c) > 1.45 * n) break;
            curve = c;
        }
        double total = curveLength(curve);
        QPoint cur = pa;
        for (int j = 1; j <= n; ++j) {
            QPointF target = pointAtLength(curve, total * j / n);
            QPoint best = cur;
            double bestCost = std::numeric_limits<double>::max();
            for (QPoint d : steps) {
                QPoint q = cur + d;
                if (!shape.bounds.contains(q) || !reachable(q, pb, n - j)) continue;
                double ex = q.x() - target.x(), ey = q.y() - target.y();
                double cost = ex * ex + ey * ey + 0.01 * (d.x() * d.x() + d.y() * d.y());
                if (cost < bestCost) { bestCost = cost; best = q; }
            }
            cur = best;
            out.push_back(cur);
        }
    }
    return out;
}

}  // namespace

std::vector<QPoint> probeLead1Path() {
    LeadShape red{{{1, {0, 0}},
                  {16, {21, 2}},
                  {121, {45, 40}},
                  {136, {28, 42}},
                  {241, {-1, 65}},
                  {271, {-11, 81}},
                  {285, {-23, 86}}},
                 QRect(QPoint(-23, -1), QPoint(45, 86)),
                 2.0,
                 7.0};
    return buildLead(red);
}

std::vector<QPoint> probeLead2Path() {
    LeadShape black{{{1, {0, 0}},
                    {16, {-26, -2}},
                    {136, {-54, 40}},
                    {256, {-63, 63}},
                    {286, {-48, 79}},
                    {295, {-40, 83}}},
                   QRect(QPoint(-74, -3), QPoint(0, 83)),
                   3.0,
                   8.0};
    return buildLead(black);
}

}  // namespace art
