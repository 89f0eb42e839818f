#include "frame_stats.h"

#include <algorithm>
#include <cmath>

namespace {

/// The nearest-rank percentile; 0 for no samples.
double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto rank = std::size_t(std::ceil(fraction * double(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

}  // namespace

void FrameStats::Add(double logicMs, double frameMs) {
    _logic.push_back(logicMs);
    _frame.push_back(frameMs);
}

FrameStats::Summary FrameStats::Take() {
    Summary summary{
        .frames = int(_frame.size()),
        .logicP50 = Percentile(_logic, 0.5),
        .logicP99 = Percentile(_logic, 0.99),
        .frameP50 = Percentile(_frame, 0.5),
        .frameP99 = Percentile(_frame, 0.99),
        .worst = _frame.empty() ? 0 : std::ranges::max(_frame),
    };
    _logic.clear();
    _frame.clear();
    return summary;
}
