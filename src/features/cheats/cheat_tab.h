/*
 * Turns typed getters and setters into the text and index callbacks a debug option holds, so the
 * panel needs no knowledge of a value's type. A derived tab calls the Add functions, which build
 * an option, file it under the tab's Name() and pass it to the panel. The callbacks run later,
 * when rows are drawn or tapped, so whatever they point to has to live as long as the option.
 */
#pragma once

#include <charconv>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "features/cheats/debug_panel.h"

namespace Quorrel::Cheats {

/// What the cheat manager starts: a tab puts its options into the debug panel.
class ICheatTab {
public:
    virtual ~ICheatTab() = default;
    virtual void Initialize() = 0;
};

/// The base of every cheat tab. Deriving from it is all a tab needs: debug builds find and bind every class below it.
/// Each option goes into the panel at once, in the tab's category `Name()`.
class CheatTab : public Object, public ICheatTab {
public:
    virtual std::string Name() const = 0;
    void Initialize() override = 0;

    void Inject(Injector& inject) override;

protected:
    DebugOptionPtr AddButton(const std::string& name, std::function<void()> action, int priority = 0);

    /// T is int, float or std::string. Without a setter the value is read-only.
    template <class T>
    DebugOptionPtr AddOption(const std::string& name, std::function<T()> getter, std::function<void(T)> setter = {},
                             int priority = 0) {
        DebugOption option{.name = name, .category = Name(), .kind = DebugOption::Kind::Value, .priority = priority};
        // The getter runs on each read, so the row shows the present value and not the one at the
        // time of adding.
        option.text = [getter] { return TextOf(getter()); };
        // An empty setter leaves setText null, which is what marks the row read-only.
        if (setter)
            option.setText = [setter](const std::string& text) {
                if (std::optional<T> value = ValueOf<T>(text)) setter(*value);
            };
        return Panel().Add(std::move(option));
    }

    template <class T>
    DebugOptionPtr AddDropdown(const std::string& name, std::function<T()> getter, std::function<void(T)> setter,
                               std::vector<std::pair<std::string, T>> items) {
        DebugOption option{.name = name, .category = Name(), .kind = DebugOption::Kind::Dropdown};
        for (const auto& item : items) option.labels.push_back(item.first);
        // The items are copied in because the argument is gone by the time this runs. The first
        // item equal to the value wins, so with duplicate values the later one is never reported.
        option.selected = [getter, items] {
            const T value = getter();
            for (std::size_t i = 0; i < items.size(); i++)
                if (items[i].second == value) return int(i);
            return -1;
        };
        option.select = [setter, items](int index) {
            if (index >= 0 && std::size_t(index) < items.size()) setter(items[std::size_t(index)].second);
        };
        return Panel().Add(std::move(option));
    }

    // Labels are made here, once, so `label` need not outlive the call.
    template <class T>
    DebugOptionPtr AddDropdown(const std::string& name, std::function<T()> getter, std::function<void(T)> setter,
                               const std::vector<T>& values, const std::function<std::string(const T&)>& label) {
        std::vector<std::pair<std::string, T>> items;
        for (const T& value : values) items.emplace_back(label(value), value);
        return AddDropdown<T>(name, std::move(getter), std::move(setter), std::move(items));
    }

    void RemoveOption(const DebugOptionPtr& option);

private:
    DebugPanel& Panel();

    static std::string TextOf(int value) { return std::to_string(value); }
    // The shortest text that reads back as the same float: 0.1f gives 0.1, where std::to_string
    // gives 0.100000.
    static std::string TextOf(float value) { return fmt::format("{}", value); }
    static std::string TextOf(const std::string& value) { return value; }

    template <class T>
    static std::optional<T> ValueOf(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            T value{};
            const char* end = text.data() + text.size();
            // Both results count: for an int, 12abc parses as 12 but leaves ptr short of the end.
            // Empty text and numbers too big for T come back as an error.
            auto [ptr, error] = std::from_chars(text.data(), end, value);
            if (error != std::errc() || ptr != end) return std::nullopt;
            return value;
        }
    }

    DebugPanel* _panel = nullptr;
};

}  // namespace Quorrel::Cheats
