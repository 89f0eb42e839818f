#pragma once

/// Decides when the game asks for a store rating: its own window after a level, or the platform's review prompt.
class IRateUsManager {
public:
    virtual ~IRateUsManager() = default;

    /// Called when the player leaves a result screen to play on.
    virtual void RegisterGamePlayed() = 0;
    /// `sessionLength`: levels completed in this run. True when the window may show now, which counts as a show; when
    /// false, the window goes straight on to what was to follow it.
    virtual bool TryBeginWindowShow(int sessionLength) = 0;
};
