#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class GarageControl;
class IHapticFeedbackManager;

/// The garage's swipes: the pages follow the finger, and a drag's end picks the page to settle on, one page on for a
/// quick flick.
class DragControl : public Component, public DragHandler {
public:
    /// Seconds a drag may last and still count as a flick.
    static constexpr float QuickSwipeSeconds = 0.3f;

    /// `pressX` and `endX` in screen pixels.
    void EndDrag(float pressX, float endX);

    void Inject(Injector& inject) override;
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<GarageControl> garage;
    float dragTimer = 0;

private:
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    bool _underWay = false;
};
