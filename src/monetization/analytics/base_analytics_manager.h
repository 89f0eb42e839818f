#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "monetization/analytics/analytics_parameters.h"

class Type;

namespace Velmora::Analytics {

class IAnalyticsAdapter;
class IAnalyticsGeneralParameters;

/// The base of every analytics domain manager (game events, merge board, tutorial, ads). A manager turns what
/// happened into an event; the base holds events back until the manager's start-up has run, adds the general
/// parameters as each event is sent, and hands it to every provider adapter.
class BaseAnalyticsManager : public Object, public IInitializableAsync {
public:
    using AdapterTypes = std::vector<const Type*>;

    void Inject(Injector& inject) override;
    /// Registers each adapter under its own class, in the order given. Two of one class are a binding mistake.
    void Construct(const std::vector<IAnalyticsAdapter*>& adapters);
    void SetGeneralParameters(std::vector<IAnalyticsGeneralParameters*> providers);

    /// Sends what was reported before, in report order, each with the general parameters of this moment. An
    /// override calls this first.
    Task<> Initialize() override;
    bool IsInitialized() const { return _initialized; }

    /// A class name as words: a blank before each capital that follows a small letter, AdAnalytics as Ad Analytics.
    static std::string NicifyName(std::string_view name);

protected:
    /// To every registered adapter. An adapter that throws is logged and the next one still hears the event.
    void ReportEvent(const std::string& name, AnalyticsParameters parameters);
    /// Only to the adapters of these classes; a class without an adapter is skipped.
    void ReportEvent(const std::string& name, AnalyticsParameters parameters, AdapterTypes adapterTypes);

    /// After each delivery, with the event's parameters merged with the general ones; also in the editor, where no
    /// adapter hears anything.
    virtual void OnEventReported(const std::string& name, const AnalyticsParameters& merged,
                                 const AdapterTypes& adapterTypes);
    /// The debug line of an event: its parameters as indented JSON and the adapters it goes to. Nothing writes it
    /// out; a manager that wants to see its events logs it.
    static std::string WriteLog(const std::string& name, const AnalyticsParameters& parameters,
                                const AdapterTypes& adapterTypes);

private:
    struct BufferedEvent {
        std::string name;
        AnalyticsParameters parameters;
        std::optional<AdapterTypes> adapterTypes;
    };

    void Send(const std::string& name, const AnalyticsParameters& parameters, const AdapterTypes& adapterTypes);
    AdapterTypes RegisteredTypes() const;

    std::vector<std::pair<const Type*, IAnalyticsAdapter*>> _adapters;
    std::vector<IAnalyticsGeneralParameters*> _generalParametersEnumerable;
    bool _initialized = false;
    std::vector<BufferedEvent> _eventBuffer;
};

}  // namespace Velmora::Analytics
