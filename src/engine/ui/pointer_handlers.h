#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

/// What a handler hears about the one finger. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last event, in pixels; `canvasDelta` is the same in canvas units.
    Vec2 delta{0};
    Vec2 canvasDelta{0};
    /// The object the finger went down on (the topmost hit).
    Ref<SceneObject> pressed;
};

// The UI finds a handler by walking up from the topmost element under the finger, so a handler on a button's
// object hears presses on its label too.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that heard the press, even when something else now covers it.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and release on the same element without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag begins once the finger has moved far enough from where it went down; it ends with the release.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};
