#pragma once

#include <functional>

#include "common/events/disposable_action.h"
#include "common/factory/singleton.h"

struct DrawList2D;
namespace Velmora::DisposableActions {
class CompositeDisposable;
}

namespace Game::DrawGUI {

/// The one place where debug overlays draw in immediate mode: every picture drawn, after the UI, it calls what has
/// been handed to `DrawGUI`, which adds its shapes to `List()`. Kept across scene loads.
class DrawGUIHelper final : public Singleton<DrawGUIHelper> {
public:
    /// Calls `drawAction` in every drawing pass until `disposables` is disposed.
    void DrawGUI(std::function<void()> drawAction, Velmora::DisposableActions::CompositeDisposable& disposables);
    /// What a draw action adds to; null outside a drawing pass.
    static DrawList2D* List() { return _list; }

    /// One drawing pass into `list`: every draw action, in the order they were handed in.
    void Pass(DrawList2D& list);

    void OnCreate() override;
    void OnDestroy() override;

private:
    Velmora::DisposableActions::DisposableAction<> _drawGUIProcess;
    bool _ownsPass = false;
    static inline DrawList2D* _list = nullptr;
};

}  // namespace Game::DrawGUI
