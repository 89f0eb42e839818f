#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Font;
class Label;
class SceneObject;

namespace UCM {

class HeaderBlockController;
class HindiBlockController;

/// The consent window: the terms and privacy policy to accept, with links to both. It stays invisible until its
/// layout has settled and calls its close callback once, accepted or not, whether the accept button, `Close` or its
/// destruction ends it.
class GDPRWindowController final : public Component {
public:
    using CloseCallback = std::function<void(bool accepted)>;
    using Fonts = std::vector<std::shared_ptr<Font>>;

    struct Texts {
        std::string header;
        std::string mainText;
        std::string termsButton;
        std::string privacyButton;
        std::string linkTerms;
        std::string linkPrivacy;
        std::string accept;
        bool isHindi = false;
        bool goesOverflow = false;
        bool isThai = false;
        bool isArabic = false;
        std::string companyName;
        std::string companyLogo;
        std::string topImage;
    };

    /// Frames the window waits, transparent, before it shows.
    static constexpr int SettleFrames = 4;

    Ref<Label> header;
    Ref<Label> description;
    Ref<Label> termsLabel;
    Ref<Label> privacyLabel;
    Ref<Label> acceptLabel;
    Ref<Button> acceptButton;
    Ref<Button> termsButton;
    Ref<Button> privacyButton;
    Fonts thaiFont;
    Fonts hindiFontChankaya;
    Fonts defaultFont;
    Ref<HeaderBlockController> headerBlockController;
    Ref<HindiBlockController> hindiBlockController;
    /// Shown only in builds for players.
    Ref<SceneObject> isoIosText;
    /// Fades the whole window.
    Ref<CanvasGroup> canvasGroup;

    void OnCreate() override;
    void OnDestroy() override;

    /// Fills the window and shows it a few frames later.
    void Initialize(CloseCallback onClose, Texts texts);
    void Accept();
    /// Ends the window with what the player did so far.
    void Close();
    void AddOnClickListener(std::function<void()> onConfirmed);

    bool IsClosed() const { return _closed; }
    bool IsAccepted() const { return _accepted; }
    /// One line: broken lines joined by single blanks.
    static std::string OneLine(const std::string& text);

private:
    Routine SetUp(Texts texts);
    void Finish(bool accepted);

    CloseCallback _onClose;
    bool _closed = false;
    bool _accepted = false;
    std::string _linkTerms;
    std::string _linkPrivacy;
    std::vector<std::function<void()>> _onConfirmed;
};

}  // namespace UCM
