#pragma once

#include <string>

#include "common/events/disposable_action.h"
#include "common/factory/singleton.h"

/// The button the player pressed in the native rate dialog; also the index the plugin reports.
enum class MessageState { RATED = 0, REMIND = 1, DECLINED = 2 };

/// One shown native rate dialog: it asks the plugin to draw it, hears the pressed button by the plugin's message to
/// its object, "AndroidRateUsPopUp", and goes once the answer has come. Rate opens the store application's page.
class AndroidRateUsPopUp final : public Singleton<AndroidRateUsPopUp> {
public:
    using OnRateUSPopupComplete = Velmora::DisposableActions::DisposableAction<MessageState>;

    static Ref<AndroidRateUsPopUp> Create();
    static Ref<AndroidRateUsPopUp> Create(const std::string& title, const std::string& message);
    /// Makes the dialog's object with these texts and shows the dialog.
    static Ref<AndroidRateUsPopUp> Create(const std::string& title, const std::string& message, const std::string& rate,
                                          const std::string& remind, const std::string& declined);

    /// Raised with each answer the plugin gives.
    static OnRateUSPopupComplete& onRateUSPopupComplete();
    static void RaiseOnOnRateUSPopupComplete(MessageState state);

    void Init();
    /// The plugin's answer: the button's index as decimal text. Any other text is not handled; the object goes
    /// either way.
    void OnRatePopUpCallBack(const std::string& buttonIndex);

    std::string title, message, rate, remind, declined, appLink;
};
