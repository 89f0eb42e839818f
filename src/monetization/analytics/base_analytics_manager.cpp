/*
 * Routes events from a manager to its adapters. Until Initialize has run, both ReportEvent forms
 * store events in a buffer; Initialize replays it through the same methods, which from then on go
 * straight to Send. Send gathers the general parameters anew for each event, calls the chosen
 * adapters, and ends with the OnEventReported hook. Adapters are identified by the address of
 * their Type, so Construct has to run before events are sent.
 */
#include "monetization/analytics/base_analytics_manager.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type.h"
#include "monetization/analytics/analytics_interfaces.h"
#include "monetization/analytics/analytics_parameters_extensions.h"

namespace Velmora::Analytics {

namespace {

bool InEditor() {
    // The first check keeps Application() from being called when there is none.
    return Device::HasApplication() && Device::Application().IsEditor();
}

}  // namespace

void BaseAnalyticsManager::Inject(Injector& inject) {
    Object::Inject(inject);
    // Adapters pass through a local list because Construct has to pair each one with its class;
    // the general parameter providers need no such key.
    std::vector<IAnalyticsAdapter*> adapters;
    inject(adapters, _generalParametersEnumerable);
    Construct(adapters);
}

void BaseAnalyticsManager::Construct(const std::vector<IAnalyticsAdapter*>& adapters) {
    // Starting from an empty list lets a repeated call replace the earlier registration.
    _adapters.clear();
    for (IAnalyticsAdapter* adapter : adapters) {
        // The reference cast throws std::bad_cast for an adapter that is not also an Object.
        const Type& type = dynamic_cast<Object&>(*adapter).GetType();
        // Send takes the first entry with a matching class, so a second adapter of that class
        // would never be reached.
        if (std::ranges::any_of(_adapters, [&](const auto& entry) { return entry.first == &type; }))
            throw DuplicateKeyException("two analytics adapters of the class " + type.Name() + " are bound");
        _adapters.emplace_back(&type, adapter);
    }
}

void BaseAnalyticsManager::SetGeneralParameters(std::vector<IAnalyticsGeneralParameters*> providers) {
    _generalParametersEnumerable = std::move(providers);
}

Task<> BaseAnalyticsManager::Initialize() {
    // Set before the replay, or ReportEvent would put each event back into the buffer.
    _initialized = true;
    // Emptying the member first means a second call replays nothing, and the loop walks a list
    // that no report can alter.
    std::vector<BufferedEvent> buffered = std::exchange(_eventBuffer, {});
    for (BufferedEvent& event : buffered) {
        // No list means every adapter registered at replay time, whereas an empty list reaches
        // none.
        if (event.adapterTypes)
            ReportEvent(event.name, std::move(event.parameters), std::move(*event.adapterTypes));
        else
            ReportEvent(event.name, std::move(event.parameters));
    }
    return CompletedTask();
}

void BaseAnalyticsManager::ReportEvent(const std::string& name, AnalyticsParameters parameters) {
    if (!_initialized) {
        _eventBuffer.push_back({name, std::move(parameters), std::nullopt});
        return;
    }
    Send(name, parameters, RegisteredTypes());
}

void BaseAnalyticsManager::ReportEvent(const std::string& name, AnalyticsParameters parameters,
                                       AdapterTypes adapterTypes) {
    if (!_initialized) {
        _eventBuffer.push_back({name, std::move(parameters), std::move(adapterTypes)});
        return;
    }
    Send(name, parameters, adapterTypes);
}

void BaseAnalyticsManager::OnEventReported(const std::string&, const AnalyticsParameters&, const AdapterTypes&) {}

void BaseAnalyticsManager::Send(const std::string& name, const AnalyticsParameters& parameters,
                                const AdapterTypes& adapterTypes) {
    AnalyticsParameters general;
    for (IAnalyticsGeneralParameters* provider : _generalParametersEnumerable) provider->AddGeneralParameters(general);
    const AnalyticsParameters merged = AnalyticsParametersExtensions::WithGeneralParameters(parameters, general);
    // In the editor the adapters are passed over, but the merge above and the hook below still
    // run.
    if (!InEditor()) {
        for (const Type* type : adapterTypes) {
            // Adapters receive the event's own and the general parameters separately; the merged
            // set is for the hook only.
            auto found = std::ranges::find_if(_adapters, [&](const auto& entry) { return entry.first == type; });
            // One provider that breaks must not cost the others the event, nor the caller its work.
            if (found != _adapters.end()) Log::Guarded([&] { found->second->ReportEvent(name, parameters, general); });
        }
    }
    OnEventReported(name, merged, adapterTypes);
}

std::string BaseAnalyticsManager::NicifyName(std::string_view name) {
    // The same as replacing "(?<=[a-z])([A-Z])" with " $1", then trimming.
    std::string nice;
    for (std::size_t i = 0; i < name.size(); i++) {
        // The cast is needed because islower and isupper are undefined for negative char values.
        const auto c = static_cast<unsigned char>(name[i]);
        // Only a small letter directly before a capital opens a gap, so ABTest stays whole while
        // CarTest becomes Car Test.
        if (i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) && std::isupper(c)) nice += ' ';
        nice += name[i];
    }
    const auto first = nice.find_first_not_of(" \t\r\n");
    // Text of blanks alone ends here, as substr would throw on npos.
    if (first == std::string::npos) return {};
    return nice.substr(first, nice.find_last_not_of(" \t\r\n") - first + 1);
}

std::string BaseAnalyticsManager::WriteLog(const std::string& name, const AnalyticsParameters& parameters,
                                           const AdapterTypes& adapterTypes) {
    std::string adapters;
    for (const Type* type : adapterTypes) adapters += (adapters.empty() ? "" : ", ") + NicifyName(type->ShortName());
    // Parsing the compact text again is what gives the indented layout; ToJsonText writes
    // non-finite floats as null, so they parse too.
    return fmt::format("[Analytics] {} -> {}\n{}", name, adapters, JsonValue::parse(ToJsonText(parameters)).dump(2));
}

BaseAnalyticsManager::AdapterTypes BaseAnalyticsManager::RegisteredTypes() const {
    AdapterTypes types;
    for (const auto& [type, adapter] : _adapters) types.push_back(type);
    return types;
}

}  // namespace Velmora::Analytics
