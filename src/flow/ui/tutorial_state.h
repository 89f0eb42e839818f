#pragma once

namespace Game::UI {

/// Whether a tutorial is playing now: the back key is ignored meanwhile. Optional: without one, none ever plays.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;
    virtual bool IsPlaying() const = 0;
};

}  // namespace Game::UI
