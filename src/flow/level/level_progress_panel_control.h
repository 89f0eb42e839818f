#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Sprite;
class UiImage;
class ILevelProgressManager;

/// Under the city panel before a level starts: the levels of the current city as a row of bars, with the flags of
/// this city and the next.
class LevelProgressPanelControl : public Component {
public:
    void InitializeLevelProgressPanel(int currentLocationIndex);
    void DeactivateLevelProgressPanel();
    void Inject(Injector& inject) override;

    /// How many levels the city of level `level` has, and where `level` stands among them.
    static int LevelsInCity(int level);
    static int IndexInCity(int level);

    /// Indexed by city.
    std::vector<Ref<Sprite>> LocationFlagsSprite;
    Ref<UiImage> CurrentLocationFlag, NextLocationFlag, progressBarBg;
    std::vector<Ref<UiImage>> progressBars;
    Ref<Sprite> CurrentPlayingLevelBarSprite;
    Color CompletedLevelColor, CurrentLevelColor, IncompleteLevelColor;
    bool alreadyDeactivated = false;

private:
    ILevelProgressManager* _levelProgressManager = nullptr;
};
