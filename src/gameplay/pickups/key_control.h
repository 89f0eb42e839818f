#pragma once

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/pickups/collectable_object.h"

class Camera;
class Path;
class IKeysManager;
class IHapticFeedbackManager;

/// A golden key floating over the road. Collected, it flies up into the key row of the top bar. With
/// `enableFollowPath` it is the key that races ahead along the first stretch of the route when the level starts, and
/// cannot be collected.
class KeyControl : public CollectableObject {
public:
    /// Its endless bob above the road.
    void UpdownAnimation();
    /// Makes this the racing key, waiting on `firstPath` a little way in until the level starts.
    void BecomeRunningKey(Ref<Path> firstPath);
    void MoveToInitialPosition();

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    Ref<Camera> main;
    Ref<Path> path;
    bool enableFollowPath = false;
    int followIndex = 0;
    float endDistance = 0;
    float distanceTravelled = 0;
    float speed = 0;

protected:
    void ProcessCollect() override;

private:
    /// `rowPixel`: where on screen it lands.
    void FlyToKeyRow(Vec2 rowPixel, int index);
    Routine Fly(Vec2 rowPixel, int index);

    IKeysManager* _keysManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    bool _running = false;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
