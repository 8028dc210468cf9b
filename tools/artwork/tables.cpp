// The needle segments of the bench meters and the shapes of the two coiled
// probe leads of the bench multimeter.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
// side, i.e. even loops around the straight line between the points, with a
// whole number of turns so that it starts and ends on the line. The loops
// open over the first and close over the last fifth of the stretch, and
// narrow where the line runs close to the bounds.
std::vector<QPointF> coilCurve(QPointF a, QPointF b, int turns, double radius, const QRectF& bounds) {
    QPointF axis = b - a;
    double len = std::hypot(axis.x(), axis.y());
    QPointF u = len > 0 ? axis / len : QPointF(1, 0);
    QPointF n(-u.y(), u.x());
    const int samples = 4000;
    std::vector<QPointF> pts;
    for (int i = 0; i <= samples; ++i) {
        double t = double(i) / samples;
        double th = 2 * M_PI * turns * t;
        const QPointF c = a + axis * t;
        const double room = std::min({c.x() - bounds.left(), bounds.right() - c.x(), c.y() - bounds.top(),
                                      bounds.bottom() - c.y()});
        const double e = std::clamp(std::min(t, 1 - t) / 0.2, 0.0, 1.0);
        const double r = std::max(0.0, std::min(radius * e * e * (3 - 2 * e), room / 1.6));
        pts.push_back(c + n * (r * std::sin(th)) + u * (r * 0.8 * (std::cos(th) - 1)));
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

// The stored points are whole pixels. Each one is picked among the pixels
// near its place on the curve so that the lead keeps every step within the
// limit and follows the curve's own steps as closely as possible (a shortest
// path through the candidates), which keeps the drawn coil smooth.
std::vector<QPoint> pixelsAlong(const std::vector<QPointF>& samples, const std::vector<bool>& pinned,
                                const LeadShape& shape) {
    const size_t m = samples.size();
    std::vector<std::vector<QPoint>> cands(m);
    for (size_t i = 0; i < m; ++i) {
        const QPointF s = samples[i];
        if (pinned[i]) {
            cands[i] = {QPoint(int(std::lround(s.x())), int(std::lround(s.y())))};
            continue;
        }
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                QPoint q(int(std::floor(s.x())) + dx, int(std::floor(s.y())) + dy);
                if (shape.bounds.contains(q) && std::hypot(q.x() - s.x(), q.y() - s.y()) <= 2.0) cands[i].push_back(q);
            }
    }
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> cost(m);
    std::vector<std::vector<int>> from(m);
    cost[0].assign(cands[0].size(), 0);
    from[0].assign(cands[0].size(), -1);
    for (size_t i = 1; i < m; ++i) {
        cost[i].assign(cands[i].size(), inf);
        from[i].assign(cands[i].size(), -1);
        const QPointF want = samples[i] - samples[i - 1];
        for (size_t c = 0; c < cands[i].size(); ++c) {
            const QPoint q = cands[i][c];
            const double dev = std::pow(q.x() - samples[i].x(), 2) + std::pow(q.y() - samples[i].y(), 2);
            for (size_t b = 0; b < cands[i - 1].size(); ++b) {
                if (cost[i - 1][b] == inf) continue;
                const QPoint d = q - cands[i - 1][b];
                if (std::hypot(d.x(), d.y()) > shape.maxStep + 1e-9) continue;
                const double turn = std::pow(d.x() - want.x(), 2) + std::pow(d.y() - want.y(), 2);
                const double total = cost[i - 1][b] + dev + 2 * turn;
                if (total < cost[i][c]) {
                    cost[i][c] = total;
                    from[i][c] = int(b);
                }
            }
        }
    }
    std::vector<QPoint> out(m);
    int c = int(std::min_element(cost[m - 1].begin(), cost[m - 1].end()) - cost[m - 1].begin());
    if (cost[m - 1][size_t(c)] == inf) {
        std::fprintf(stderr, "probe lead: no path of whole pixels within the limits\n");
        std::exit(1);
    }
    for (size_t i = m; i-- > 0;) {
        out[i] = cands[i][size_t(c)];
        c = from[i][size_t(c)];
    }
    return out;
}

std::vector<QPoint> buildLead(const LeadShape& shape) {
    std::vector<QPointF> samples{QPointF(shape.fixedPoints.front().second)};
    std::vector<bool> pinned{true};
    const QRectF inner = QRectF(shape.bounds).adjusted(0.5, 0.5, -0.5, -0.5);
    for (size_t k = 0; k + 1 < shape.fixedPoints.size(); ++k) {
        auto [ia, pa] = shape.fixedPoints[k];
        auto [ib, pb] = shape.fixedPoints[k + 1];
        int n = ib - ia;
        // As many turns as the points allow at an easy pace (about 1.3 px
        // a step), but loops no closer than their own size, so that they
        // stay apart; short stretches run straight.
        std::vector<QPointF> curve = coilCurve(pa, pb, 0, 0, inner);
        const double length = std::hypot(pb.x() - pa.x(), pb.y() - pa.y());
        const int most = int(length / (1.1 * shape.loopRadius));
        for (int t = 1; t <= most && n >= 25; ++t) {
            auto c = coilCurve(pa, pb, t, shape.loopRadius, inner);
            if (curveLength(c) > 1.3 * n) break;
            curve = c;
        }
        const double total = curveLength(curve);
        for (int j = 1; j <= n; ++j) {
            samples.push_back(pointAtLength(curve, total * j / n));
            pinned.push_back(j == n);
        }
    }
    return pixelsAlong(samples, pinned, shape);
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
