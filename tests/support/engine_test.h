#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/async/task.h"
#include "engine/core/frame_time.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "support/log_capture.h"

/// A test with a running engine. It fails if an error is logged that it does not take from `log`.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; i++) engine.RunFrame(1.0 / 60);
    }
    void StepSeconds(float seconds) { Step(int(std::lround(seconds * 60))); }

    /// Runs frames until the condition holds; false if it does not within that much game time.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (int frames = int(seconds * 60); !condition() && frames > 0; frames--) Step();
        return condition();
    }

    /// Runs frames until the task has ended, and gives its result.
    template <class T>
    T Await(Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    LogCapture log;
    Engine engine;
};
