#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;

namespace UCM {

/// A Hindi text of the consent window's template, written there in Unicode: when it first shows, it is converted into
/// the legacy layout that the window's Hindi font draws.
class HindiGlyph final : public Component {
public:
    Ref<Label> hindiText;

    void OnStart() override;
};

}  // namespace UCM
