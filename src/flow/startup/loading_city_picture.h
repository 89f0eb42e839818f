#pragma once

#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Container;
class IInitializationManager;
class Sprite;
class UiImage;

/// Shows the picture of the city the player will drive in on the loading screen. The level is read from the saved
/// progress as soon as the start-up list has opened the saves, long before the level service starts.
class LoadingCityPicture final : public Component {
public:
    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// Whether the picture shows.
    bool Shown() const { return _shown; }

    /// Where the picture goes; hidden with `frame` until the city is known.
    Ref<UiImage> picture;
    Ref<SceneObject> frame;
    /// One for each city, in the cities' order.
    std::vector<Ref<Sprite>> cityPictures;

private:
    void TryShow();

    IInitializationManager* _initializationManager = nullptr;
    Container* _container = nullptr;
    bool _shown = false;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
