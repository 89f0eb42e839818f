#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;

/// The local network's full-screen ad: a card over everything that takes every touch, counts down three seconds and
/// closes with its cross (`AdClose`). The game goes on underneath; the countdown runs on real time, so a paused game
/// does not hold it.
class AdCard final : public Component {
public:
    enum class Kind { Rewarded, Interstitial };

    struct Handlers {
        /// The countdown has run out: a rewarded ad has been earned.
        std::function<void()> onCountdownEnded;
        /// The player tapped the ad itself.
        std::function<void()> onClicked;
        /// The card is gone, after its countdown or before.
        std::function<void()> onClosed;
    };

    static constexpr float CountdownSeconds = 3;
    /// Over every other canvas of the game.
    static constexpr int SortOrder = 32767;

    /// A new card on an object of its own, kept across scene loads.
    static AdCard& Open(Kind kind, Handlers handlers);

    Kind GetKind() const { return _kind; }
    float SecondsLeft() const { return _secondsLeft; }
    bool IsClosed() const { return _closed; }
    /// What the cross does; the card goes at the frame's end.
    void Close();
    void Click();

    void OnFrame() override;
    /// A card taken away by anything but its cross still ends its ad, so the network never waits for it.
    void OnDestroy() override;

    Ref<Label> countdown;
    Ref<Label> hint;

private:
    void ShowTime();

    Kind _kind = Kind::Interstitial;
    Handlers _handlers;
    float _secondsLeft = CountdownSeconds;
    bool _closed = false;
};
