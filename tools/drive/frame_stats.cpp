/*
 * Sorts frame times into bins whose edges grow by one percent, so percentiles come from counts
 * instead of stored samples. Add files each frame under its logic and whole-frame times and keeps
 * the peaks; Take walks the bins for percentiles, then clears everything for the next report.
 */
#include "frame_stats.h"

#include <algorithm>
#include <cmath>

namespace {

// Bins one percent wide from a microsecond to a hundred seconds.
constexpr double Smallest = 0.001, Largest = 1e5, Width = 0.01;
const int BinCount = int(std::ceil(std::log(Largest / Smallest) / std::log1p(Width))) + 1;

// For 1 ms, log(1000) / log(1.01) is about 694.2, giving bin 695, whose middle reads back as about
// 1.003 ms. Longer times than the range share the last bin.
int BinOf(double milliseconds) {
    // Written as a negation so that NaN, like zero and negative times, lands in bin 0.
    if (!(milliseconds > Smallest)) return 0;
    return std::min(BinCount - 1, int(std::log(milliseconds / Smallest) / std::log1p(Width)) + 1);
}

/// The middle of a bin; 0 for the first, which holds everything under a microsecond.
double ValueOf(int bin) {
    if (bin == 0) return 0;
    return Smallest * std::pow(1 + Width, bin - 0.5);
}

/// The nearest-rank percentile; 0 for no samples.
double Percentile(const std::vector<int>& bins, int count, double fraction) {
    if (count == 0) return 0;
    // Of 10 samples, 0.99 gives rank 10, the slowest.
    const int rank = std::clamp(int(std::ceil(fraction * double(count))), 1, count);
    int seen = 0;
    for (int bin = 0; bin < int(bins.size()); bin++) {
        seen += bins[bin];
        if (seen >= rank) return ValueOf(bin);
    }
    return ValueOf(int(bins.size()) - 1);
}

}  // namespace

FrameStats::FrameStats() : _logic(BinCount), _frame(BinCount) {}

void FrameStats::Add(double logicMs, double frameMs, int drawCalls, int triangles, int shadowTriangles) {
    _logic[BinOf(logicMs)]++;
    _frame[BinOf(frameMs)]++;
    _count++;
    _worst = std::max(_worst, frameMs);
    _mostDrawCalls = std::max(_mostDrawCalls, drawCalls);
    // The shadow count must come from the same frame as the peak.
    if (triangles > _mostTriangles) {
        _mostTriangles = triangles;
        _mostTrianglesShadows = shadowTriangles;
    }
}

FrameStats::Summary FrameStats::Take() {
    Summary summary{
        .frames = _count,
        .logicP50 = Percentile(_logic, _count, 0.5),
        .logicP99 = Percentile(_logic, _count, 0.99),
        .frameP50 = Percentile(_frame, _count, 0.5),
        .frameP99 = Percentile(_frame, _count, 0.99),
        .worst = _worst,
        .mostDrawCalls = _mostDrawCalls,
        .mostTriangles = _mostTriangles,
        .mostTrianglesShadows = _mostTrianglesShadows,
    };
    std::ranges::fill(_logic, 0);
    std::ranges::fill(_frame, 0);
    _count = 0;
    _worst = 0;
    _mostDrawCalls = _mostTriangles = _mostTrianglesShadows = 0;
    return summary;
}
