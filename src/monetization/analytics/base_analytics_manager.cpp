#include "monetization/analytics/base_analytics_manager.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "monetization/analytics/analytics_interfaces.h"

namespace Velmora::Analytics {

namespace {

bool InEditor() {
    return Device::HasApplication() && Device::Application().IsEditor();
}

}  // namespace

void BaseAnalyticsManager::Inject(Injector& inject) {
    Object::Inject(inject);
    std::vector<IAnalyticsAdapter*> adapters;
    inject(adapters, _generalParametersEnumerable);
    Construct(adapters);
}

void BaseAnalyticsManager::Construct(const std::vector<IAnalyticsAdapter*>& adapters) {
    _adapters.clear();
    for (IAnalyticsAdapter* adapter : adapters) {
        const Type& type = dynamic_cast<Object&>(*adapter).GetType();
        if (std::ranges::any_of(_adapters, [&](const auto& entry) { return entry.first == &type; }))
            throw DuplicateKeyException("two analytics adapters of the class " + type.Name() + " are bound");
        _adapters.emplace_back(&type, adapter);
    }
}

void BaseAnalyticsManager::SetGeneralParameters(std::vector<IAnalyticsGeneralParameters*> providers) {
    _generalParametersEnumerable = std::move(providers);
}

Task<> BaseAnalyticsManager::Initialize() {
    _initialized = true;
    std::vector<BufferedEvent> buffered = std::exchange(_eventBuffer, {});
    for (BufferedEvent& event : buffered) {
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
    const AnalyticsParameters merged = WithGeneralParameters(parameters, general);
    if (!InEditor()) {
        for (const Type* type : adapterTypes) {
            auto found = std::ranges::find_if(_adapters, [&](const auto& entry) { return entry.first == type; });
            // One provider that breaks must not cost the others the event, nor the caller its work.
            if (found != _adapters.end()) Log::Guarded([&] { found->second->ReportEvent(name, parameters, general); });
        }
    }
    OnEventReported(name, merged, adapterTypes);
}

BaseAnalyticsManager::AdapterTypes BaseAnalyticsManager::RegisteredTypes() const {
    AdapterTypes types;
    for (const auto& [type, adapter] : _adapters) types.push_back(type);
    return types;
}

}  // namespace Velmora::Analytics
