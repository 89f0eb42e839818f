#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Quorrel::Cheats {

/// One entry of the debug panel. A button runs `action`; a value shows `text()` and, unless it is read-only, takes a
/// typed-in text through `setText`; a dropdown shows `labels` and picks one through `select`.
struct DebugOption {
    enum class Kind { Button, Value, Dropdown };

    std::string name;
    std::string category;
    Kind kind = Kind::Button;
    int priority = 0;

    std::function<void()> action;
    std::function<std::string()> text;
    /// Null for a read-only value. A text that does not read as the value's type is ignored.
    std::function<void(const std::string&)> setText;
    std::vector<std::string> labels;
    /// Index into `labels`; -1 when the present value is none of them.
    std::function<int()> selected;
    std::function<void(int)> select;
    /// What a tap adds to a number.
    double increment = 1;
    /// Lowest and highest number: a tap past the top starts again at the bottom.
    std::optional<std::pair<double, double>> range;

    bool IsReadOnly() const { return kind == Kind::Value && !setText; }
};

using DebugOptionPtr = std::shared_ptr<DebugOption>;

/// What a property of an options container says about its row.
struct DisplayNameAttribute {
    std::string name;
};
struct IncrementAttribute {
    double step = 1;
};
struct NumberRangeAttribute {
    double min = 0;
    double max = 0;
};
struct SortAttribute {
    int priority = 0;
};
using DebugAttribute = std::variant<DisplayNameAttribute, IncrementAttribute, NumberRangeAttribute, SortAttribute>;

/// One value of an options container, shown as a value row in the container's category.
struct DebugProperty {
    /// How the container names it when it changes; the row shows it unless a display name is given.
    std::string name;
    std::string category;
    std::function<std::string()> get;
    /// Null for a read-only value.
    std::function<void(const std::string&)> set;
    std::vector<DebugAttribute> attributes;
};

/// An object whose properties the panel shows as rows, and which says when one of them changed.
class IDebugOptionsContainer {
public:
    virtual ~IDebugOptionsContainer() = default;
    virtual std::vector<DebugProperty> Properties() = 0;
    /// With the name of the property that changed.
    virtual Event<const std::string&>& PropertyChanged() = 0;
};

/// The in-game debug panel of debug builds: options grouped by category, in the order the categories first appeared,
/// and inside a category by sort priority, then by the order they were added. Only the screen draws it.
class DebugPanel final : public Object {
public:
    DebugOptionPtr Add(DebugOption option);
    void Remove(const DebugOptionPtr& option);
    /// Adds a row for each of the container's properties, and tells the screen whenever one of them changes.
    void AddOptions(IDebugOptionsContainer& container);
    /// The row a property becomes, its attributes applied.
    static DebugOption OptionOf(const DebugProperty& property);

    std::vector<std::string> Categories() const;
    std::vector<DebugOptionPtr> OptionsOf(const std::string& category) const;
    /// Null when there is none of that name in the category.
    DebugOptionPtr Find(const std::string& category, const std::string& name) const;
    /// Runs the button; `KeyNotFoundException` naming it when the category has no such button.
    void Press(const std::string& category, const std::string& name) const;

    /// After every option added or removed.
    Event<>& OnChanged() { return _onChanged; }

private:
    std::vector<DebugOptionPtr> _options;
    Event<> _onChanged;
};

}  // namespace Quorrel::Cheats
