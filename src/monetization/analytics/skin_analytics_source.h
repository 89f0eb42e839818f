#pragma once

#include <string>
#include <utility>

namespace Analytics {

/// What the game analytics reads of the car-skin collection: the skin selected for driving and the progress towards
/// the next percentage car. The skins service answers it.
class ISkinAnalyticsSource {
public:
    virtual ~ISkinAnalyticsSource() = default;

    /// The group ("CashChar", ...) and id; an empty group when none is selected.
    virtual std::pair<std::string, int> GetSelected() const = 0;
    /// 0 to 1.
    virtual float CarUnlockProgress() const = 0;
};

}  // namespace Analytics
