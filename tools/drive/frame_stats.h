#pragma once

#include <vector>

/// Times of the frames since the last report, for the driver's `stats`.
class FrameStats {
public:
    struct Summary {
        int frames = 0;
        double logicP50 = 0, logicP99 = 0;
        double frameP50 = 0, frameP99 = 0;
        double worst = 0;
    };

    /// Milliseconds: the logic alone, and the whole frame with drawing.
    void Add(double logicMs, double frameMs);
    /// What was added since the last call, which starts a new count.
    Summary Take();

private:
    std::vector<double> _logic;
    std::vector<double> _frame;
};
