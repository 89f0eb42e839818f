/*
 * Connects the immediate drawing pass of the graphics to a list of draw actions. The helper that
 * finds no pass installed sets the callback; each pass then publishes its draw list in a static
 * pointer, runs the actions and clears the pointer.
 */
#include "flow/ui/draw_gui_helper.h"

#include "common/events/composite_disposable.h"
#include "common/events/observable_extensions.h"
#include "engine/render/graphics.h"

namespace Game::DrawGUI {

using namespace Velmora::DisposableActions;

void DrawGUIHelper::DrawGUI(std::function<void()> drawAction, CompositeDisposable& disposables) {
    AddTo(AddListener(_drawGUIProcess, std::move(drawAction)), disposables);
}

void DrawGUIHelper::Pass(DrawList2D& list) {
    _list = &list;
    // Clearing in a destructor withdraws the list even when a draw action throws.
    struct Done {
        ~Done() { _list = nullptr; }
    } done;
    _drawGUIProcess.Invoke();
}

void DrawGUIHelper::OnCreate() {
    Singleton::OnCreate();
    // A later copy removes itself and leaves the pass to the first.
    if (Graphics* graphics = Graphics::Existing(); graphics && graphics->HasImmediatePass()) return;
    _ownsPass = true;
    Ref<DrawGUIHelper> self = this;
    Graphics::Current().SetImmediatePass([self](DrawList2D& list) {
        if (self) self->Pass(list);
    });
}

void DrawGUIHelper::OnDestroy() {
    // A copy that never installed the pass must not clear it.
    if (Graphics* graphics = Graphics::Existing(); graphics && _ownsPass) graphics->SetImmediatePass({});
}

}  // namespace Game::DrawGUI
