/*
 * Registers the container with the injected panel and makes the first instance injected the
 * current one.
 */
#include "features/cheats/debug_panel_options.h"

#include "engine/inject/injector.h"

namespace Quorrel::Cheats {

void DebugPanelOptions::Inject(Injector& inject) {
    DebugPanel* panel = nullptr;
    inject(panel);
    panel->AddOptions(*this);
    if (!_current) _current = this;
}

DebugPanelOptions::~DebugPanelOptions() {
    // Another instance's end leaves the current one in place.
    if (_current == this) _current = nullptr;
}

void DebugPanelOptions::OnPropertyChanged(const std::string& name) {
    _onChanged(*this, name);
    _propertyChanged(name);
}

}  // namespace Quorrel::Cheats
