#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

class GameCanvasControl;
class LevelManager;
class SceneObject;

/// What the stand-ins of the car, the level and the screens were asked, in order.
namespace peer_calls {

struct PaidFare {
    bool isBusinessman;
    Ref<SceneObject> dropOffPosition;
};

extern std::vector<std::string> journal;
extern std::vector<PaidFare> fares;
inline void Note(std::string call) {
    journal.push_back(std::move(call));
}
/// Makes the component the scene's `Instance`, as its own creation hook will.
void SetCanvas(Ref<GameCanvasControl> canvas);
void SetLevel(Ref<LevelManager> level);

}  // namespace peer_calls
