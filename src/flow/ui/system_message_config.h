#pragma once

#include <string>

#include "services/configs/config.h"

namespace UI::InfoDialog {

/// The two kinds of toast, as the addresses of their templates; the screens' content registers the templates.
class SystemMessageConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISingletonConfig {
public:
    /// Each template builds an object with a `SystemMessagePopup`.
    std::string GeneralPopup = "SystemMessagePopup";
    std::string AttentionPopup = "AttentionMessagePopup";

    BOOST_DESCRIBE_CLASS(SystemMessageConfig, (Velmora::Configs::Config, Velmora::Configs::ISingletonConfig),
                         (GeneralPopup, AttentionPopup), (), ())
};

}  // namespace UI::InfoDialog
