#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class Button;
class Label;

namespace Quorrel::Cheats {

class DebugPanel;
struct DebugOption;

/// The debug panel on screen: one category a page, its options as rows. A button row runs its action, a number row
/// counts up by its step, a dropdown row moves to its next item; a read-only row only shows its value.
class DebugPanelWindow final : public Component {
public:
    static constexpr int RowsPerPage = 10;

    void Open();
    void Close();
    /// To the next (1) or previous (-1) page, round the categories.
    void Turn(int step);
    /// What each row says now.
    void Refresh();

    /// "Level Destination: 12", "Currency: All", or a button's name.
    static std::string RowText(const DebugOption& option);
    /// What a tap on the row does.
    static void Tap(const DebugOption& option);

    void Inject(Injector& inject) override;

    Ref<SceneObject> window;
    Ref<Label> title;
    Ref<SceneObject> rows;
    /// Content's row: a button under `parent` at `index` from the top.
    std::function<Button&(SceneObject& parent, int index)> makeRow;

private:
    struct Page {
        std::string category;
        int first = 0;
    };
    std::vector<Page> Pages() const;

    DebugPanel* _panel = nullptr;
    std::vector<Ref<Button>> _rows;
    int _page = 0;
};

}  // namespace Quorrel::Cheats
