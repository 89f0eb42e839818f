#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/device/device.h"
#include "engine/inject/container.h"
#include "support/log_capture.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"

/// A service that keeps one saved record, on an in-memory save and preference store, started again at will as a new
/// run on the same save. No test may leave an error in the log.
template <class Service>
class SavedServiceTest : public testing::Test {
protected:
    SavedServiceTest() {
        auto installed = std::make_unique<MemoryPreferences>();
        preferences = installed.get();
        Device::Install(std::move(installed));
    }
    ~SavedServiceTest() override {
        Device::Install(std::unique_ptr<IPreferences>());
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }

    /// A fresh service on the same save, not yet started.
    Service& NewRun() {
        progress.Restart();
        container = std::make_unique<Container>();
        container->BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
        container->Bind<Service>();
        return container->Resolve<Service>();
    }

    LogCapture log;
    MemoryProgressManager progress;
    MemoryPreferences* preferences = nullptr;
    std::unique_ptr<Container> container;
};
