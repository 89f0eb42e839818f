#pragma once

#include "engine/scene/template.h"
#include "services/configs/config.h"

namespace UI::InfoDialog {

/// The two kinds of toast. Their templates are built in code by the screens' content, which makes this config.
class SystemMessageConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISingletonConfig {
public:
    /// Each builds an object with a `SystemMessagePopup`.
    Template GeneralPopup;
    Template AttentionPopup;

    BOOST_DESCRIBE_CLASS(SystemMessageConfig, (Velmora::Configs::Config, Velmora::Configs::ISingletonConfig), (), (),
                         ())
};

}  // namespace UI::InfoDialog
