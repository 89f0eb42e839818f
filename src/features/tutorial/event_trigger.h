#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/reflect/describe.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

/// Hands the finger's events on its element to whoever listens for one kind of them, beside the element's own
/// handlers: a tutorial waits on it for a press or a drag that the element itself answers.
class EventTrigger final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public DragHandler {
public:
    enum class Kind { PointerDown = 0, PointerUp = 1, PointerClick = 2, BeginDrag = 3, Drag = 4, EndDrag = 5 };
    using Data = PointerEvent;

    /// The listeners of one kind.
    struct Entry {
        explicit Entry(Kind kind) : eventID(kind) {}
        Kind eventID;
        Event<const Data&> callback;
    };

    std::vector<std::shared_ptr<Entry>> triggers;

    void OnPointerDown(const PointerEvent& event) override { Fire(Kind::PointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Fire(Kind::PointerUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Fire(Kind::PointerClick, event); }
    void OnBeginDrag(const PointerEvent& event) override { Fire(Kind::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Fire(Kind::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Fire(Kind::EndDrag, event); }

    /// Listeners may come and go while it calls them.
    void Fire(Kind kind, const Data& data);
};
BOOST_DESCRIBE_ENUM(EventTrigger::Kind, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag)
