#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/lifetime/lifetime_asset.h"

namespace Dunmarrow::LifetimeManagement {

/// Switches a list of lifetime assets on when it is created and off when it is destroyed.
class LifetimeAssetsReferencer : public Component {
public:
    /// The referencer of the loaded scenes, else one made from the template given to `SetTemplate` (or a bare one).
    /// Once found it is kept without searching again.
    static LifetimeAssetsReferencer& Instance();
    /// What `Instance` builds when no scene has a referencer.
    static void SetTemplate(Template source);

    /// In the order they are switched.
    std::vector<std::shared_ptr<LifetimeAsset>> lifetimeAssets;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dunmarrow::LifetimeManagement
