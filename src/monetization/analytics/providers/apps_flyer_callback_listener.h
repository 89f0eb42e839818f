#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/events/disposable_action.h"
#include "engine/core/object.h"

namespace Velmora::Analytics::AppsFlyer {

/// Hears the attribution SDK's answer on where the install came from, and keeps it for the run.
class AppsFlyerCallbackListener final : public Object {
public:
    /// Called by the SDK with a JSON object. Each answer replaces the one before.
    void onConversionDataSuccess(const std::string& conversionData);
    /// The value for the key as text (a text as itself, anything else as JSON); none before the first answer or for
    /// a key it does not hold.
    std::optional<std::string> GetConversionData(const std::string& key) const;

    /// Raised after each answer.
    Velmora::DisposableActions::DisposableAction<>& OnConversionDataSuccess() { return _onConversionDataSuccess; }

private:
    Velmora::DisposableActions::DisposableAction<> _onConversionDataSuccess;
    std::optional<std::map<std::string, std::string>> _conversionDataDictionary;
};

}  // namespace Velmora::Analytics::AppsFlyer
