#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "monetization/analytics/analytics_interfaces.h"

/// An analytics adapter that remembers each event it receives.
class RecordingAdapter : public Object, public Velmora::Analytics::IAnalyticsAdapter {
public:
    struct Event {
        std::string name;
        Velmora::Analytics::AnalyticsParameters parameters;
        Velmora::Analytics::AnalyticsParameters general;
    };

    bool IsInitialized() const override { return true; }
    void ReportEvent(const std::string& name, const Velmora::Analytics::AnalyticsParameters& parameters,
                     const Velmora::Analytics::AnalyticsParameters& general) override {
        events.push_back({name, parameters, general});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) names.push_back(event.name);
        return names;
    }
    /// The last event of that name; fails the test when there is none.
    const Event& Last(const std::string& name) const {
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            if (event->name == name) return *event;
        throw std::out_of_range("no event " + name);
    }

    std::vector<Event> events;
};

class OtherRecordingAdapter final : public RecordingAdapter {};

/// Adds one general parameter: a counter of the calls, so that a test can see when general parameters were taken.
class CountingGeneralParameters final : public Object, public Velmora::Analytics::IAnalyticsGeneralParameters {
public:
    void AddGeneralParameters(Velmora::Analytics::AnalyticsParameters& parameters) override {
        parameters.SetIfAbsent("calls", ++calls);
    }
    int calls = 0;
};
