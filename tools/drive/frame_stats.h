#pragma once

#include <vector>

/// Times of the frames since the last report, for the driver's `stats`. It counts them in narrow bins rather than
/// keeping each, so that hours of play between two reports cost no more memory than a minute.
class FrameStats {
public:
    struct Summary {
        int frames = 0;
        double logicP50 = 0, logicP99 = 0;
        double frameP50 = 0, frameP99 = 0;
        double worst = 0;
        /// The busiest frame drawn: what a frame budget of draws and triangles is held against.
        int mostDrawCalls = 0, mostTriangles = 0;
        /// Of the busiest frame's triangles, those drawn into the shadow map (the rest are the cameras').
        int mostTrianglesShadows = 0;
    };

    FrameStats();

    /// Milliseconds: the logic alone, and the whole frame with drawing; then what it drew, if it drew, all triangles
    /// and the shadow map's among them.
    void Add(double logicMs, double frameMs, int drawCalls = 0, int triangles = 0, int shadowTriangles = 0);
    /// What was added since the last call, which starts a new count. Percentiles are within half a percent.
    Summary Take();

private:
    std::vector<int> _logic;
    std::vector<int> _frame;
    int _count = 0;
    double _worst = 0;
    int _mostDrawCalls = 0, _mostTriangles = 0, _mostTrianglesShadows = 0;
};
