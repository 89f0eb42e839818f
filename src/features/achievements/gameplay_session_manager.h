#pragma once

#include "engine/core/object.h"

/// Whether a level is being driven: from the moment its road is built until its result screen opens.
class IGameplaySessionManager {
public:
    virtual ~IGameplaySessionManager() = default;

    virtual bool IsLevelGameplayActive() const = 0;
    virtual void EnterLevel() = 0;
    virtual void ExitToResultScreen() = 0;
};

/// Holds the flag for the run; it is not saved.
class GameplaySessionManager final : public Object, public IGameplaySessionManager {
public:
    bool IsLevelGameplayActive() const override { return _isLevelGameplayActive; }
    void EnterLevel() override { _isLevelGameplayActive = true; }
    void ExitToResultScreen() override { _isLevelGameplayActive = false; }

private:
    bool _isLevelGameplayActive = false;
};
