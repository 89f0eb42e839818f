#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "features/cheats/debug_panel.h"

namespace Quorrel::Cheats {

/// The game's own options container on the debug panel, made once when the cheats start. It has no values of its
/// own today; a value added to it says it changed through `OnPropertyChanged`, and the attributes below describe its
/// row.
class DebugPanelOptions final : public Object, public IDebugOptionsContainer {
public:
    struct DisplayNameAttribute : Cheats::DisplayNameAttribute {};
    struct IncrementAttribute : Cheats::IncrementAttribute {};
    struct NumberRangeAttribute : Cheats::NumberRangeAttribute {};
    struct SortAttribute : Cheats::SortAttribute {};

    /// Null until the cheats have started, and in release builds.
    static DebugPanelOptions* Current() { return _current; }

    void Inject(Injector& inject) override;
    ~DebugPanelOptions() override;

    std::vector<DebugProperty> Properties() override { return {}; }
    Event<const std::string&>& PropertyChanged() override { return _propertyChanged; }
    /// Raised with this container and the property's name, before `PropertyChanged`.
    Event<DebugPanelOptions&, const std::string&>& OnChanged() { return _onChanged; }

    void OnPropertyChanged(const std::string& name);

private:
    static inline DebugPanelOptions* _current = nullptr;

    Event<DebugPanelOptions&, const std::string&> _onChanged;
    Event<const std::string&> _propertyChanged;
};

}  // namespace Quorrel::Cheats
