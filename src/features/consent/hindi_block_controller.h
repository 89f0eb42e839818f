#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
class SceneObject;

namespace UCM {

/// The Hindi consent window's description, which names the company in a block of its own: a short name fits beside
/// the text, a long one takes a line.
class HindiBlockController final : public Component {
public:
    static constexpr int LongNameCharacters = 12;

    Ref<SceneObject> shortCompanyNameBlock;
    Ref<SceneObject> longCompanyNameBlock;
    Ref<Label> shortCompanyNameTextView;
    Ref<Label> longCompanyNameTextView;

    void SetCompanyName(const std::string& companyName);
};

}  // namespace UCM
