/*
 * Keeps all options in one flat list in the order they were added, and works out categories and
 * their rows from it on each query. Adding, removing and a container's property change all raise
 * the same event without details, so a listener has to query again.
 */
#include "features/cheats/debug_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/exceptions.h"

namespace Quorrel::Cheats {

DebugOptionPtr DebugPanel::Add(DebugOption option) {
    auto added = std::make_shared<DebugOption>(std::move(option));
    // Stored before the event is raised, so listeners already find the new option.
    _options.push_back(added);
    _onChanged();
    return added;
}

void DebugPanel::Remove(const DebugOptionPtr& option) {
    // Matches the same option object, not an equal name. An option that is not in the list raises
    // no event.
    if (std::erase(_options, option) > 0) _onChanged();
}

void DebugPanel::AddOptions(IDebugOptionsContainer& container) {
    for (const DebugProperty& property : container.Properties()) Add(OptionOf(property));
    // The container may outlive the panel, so the handler tests this handle before using it.
    Ref<DebugPanel> self = this;
    container.PropertyChanged().Add([self](const std::string&) {
        if (self) self->_onChanged();
    });
}

DebugOption DebugPanel::OptionOf(const DebugProperty& property) {
    DebugOption option{.name = property.name, .category = property.category, .kind = DebugOption::Kind::Value};
    // Attributes apply in order, so the later of two of one kind wins.
    for (const DebugAttribute& attribute : property.attributes) {
        if (const auto* display = std::get_if<DisplayNameAttribute>(&attribute)) option.name = display->name;
        if (const auto* increment = std::get_if<IncrementAttribute>(&attribute)) option.increment = increment->step;
        // Bounds given the wrong way round are put in order, 10 and 0 becoming 0 to 10, because a
        // tap compares against the first as the lowest.
        if (const auto* range = std::get_if<NumberRangeAttribute>(&attribute))
            option.range = std::pair(std::min(range->min, range->max), std::max(range->min, range->max));
        if (const auto* sort = std::get_if<SortAttribute>(&attribute)) option.priority = sort->priority;
    }
    option.text = property.get;
    option.setText = property.set;
    return option;
}

std::vector<std::string> DebugPanel::Categories() const {
    std::vector<std::string> categories;
    for (const DebugOptionPtr& option : _options)
        if (std::ranges::find(categories, option->category) == categories.end()) categories.push_back(option->category);
    return categories;
}

std::vector<DebugOptionPtr> DebugPanel::OptionsOf(const std::string& category) const {
    std::vector<DebugOptionPtr> options;
    for (const DebugOptionPtr& option : _options)
        if (option->category == category) options.push_back(option);
    // Lower priorities come first, and the stable sort keeps ties as added: priorities 0, 5, 0
    // give the first, third and second option.
    std::ranges::stable_sort(options, {}, [](const DebugOptionPtr& option) { return option->priority; });
    return options;
}

DebugOptionPtr DebugPanel::Find(const std::string& category, const std::string& name) const {
    for (const DebugOptionPtr& option : _options)
        if (option->category == category && option->name == name) return option;
    return nullptr;
}

void DebugPanel::Press(const std::string& category, const std::string& name) const {
    // This handle keeps the option alive even if its action removes it from the panel.
    DebugOptionPtr option = Find(category, name);
    if (!option || option->kind != DebugOption::Kind::Button)
        throw KeyNotFoundException(fmt::format("The debug panel has no button '{}' in '{}'.", name, category));
    option->action();
}

}  // namespace Quorrel::Cheats
