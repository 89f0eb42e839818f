/*
 * Shows the panel's options page by page on a fixed set of reused row buttons. Pages are worked
 * out from the panel each time they are needed, each category split into runs of RowsPerPage, and
 * `_page` is an index into that list. Opening, turning, tapping and panel changes all redraw
 * through Refresh, which makes the rows on first use. A row knows only its position and looks up
 * its option when tapped.
 */
#include "features/cheats/debug_panel_window.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "features/cheats/debug_panel.h"

namespace Quorrel::Cheats {
namespace {

Label* LabelIn(Button& button) {
    Ref<Label> label = button.Owner().GetInChildren<Label>();
    return label ? label.Get() : nullptr;
}

}  // namespace

void DebugPanelWindow::Inject(Injector& inject) {
    inject.Optional(_panel);
    // A value changed elsewhere shows at once while the panel is open.
    if (_panel)
        _panel->OnChanged().Add(*this, [this] {
            if (window && window->ActiveSelf()) Refresh();
        });
}

void DebugPanelWindow::Open() {
    if (!_panel || !window) return;
    window->SetActive(true);
    Refresh();
}

void DebugPanelWindow::Close() {
    if (window) window->SetActive(false);
}

void DebugPanelWindow::Turn(int step) {
    const int count = int(Pages().size());
    if (count == 0) return;
    // Wraps both ways. C++ keeps the sign in a remainder, so the count is added back: from page 0
    // of 4, a step of -1 gives -1, then 3.
    _page = ((_page + step) % count + count) % count;
    Refresh();
}

std::vector<DebugPanelWindow::Page> DebugPanelWindow::Pages() const {
    std::vector<Page> pages;
    if (!_panel) return pages;
    for (const std::string& category : _panel->Categories()) {
        const int size = int(_panel->OptionsOf(category).size());
        // With 4 rows to a page, 10 options would give pages starting at 0, 4 and 8. A page never
        // mixes categories.
        for (int first = 0; first < size; first += RowsPerPage) pages.push_back({category, first});
    }
    return pages;
}

std::string DebugPanelWindow::RowText(const DebugOption& option) {
    switch (option.kind) {
        case DebugOption::Kind::Button: return option.name;
        case DebugOption::Kind::Value: return fmt::format("{}: {}", option.name, option.text ? option.text() : "");
        case DebugOption::Kind::Dropdown: {
            const int selected = option.selected ? option.selected() : -1;
            // An index outside the labels, -1 included, is shown as a dash.
            const bool known = selected >= 0 && std::size_t(selected) < option.labels.size();
            return fmt::format("{}: {}", option.name, known ? option.labels[std::size_t(selected)] : "-");
        }
    }
    return option.name;
}

void DebugPanelWindow::Tap(const DebugOption& option) {
    switch (option.kind) {
        case DebugOption::Kind::Button:
            if (option.action) option.action();
            return;
        case DebugOption::Kind::Value: {
            if (!option.setText || !option.text) return;
            // There is no keyboard on the panel: a number counts up by its step, round its range if it has one.
            const std::string text = option.text();
            double value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Text that is not a number from start to end is left alone, so a tap does nothing on
            // a string such as 3 cars.
            if (error != std::errc() || end != text.data() + text.size()) return;
            value += option.increment;
            // In a range of 0 to 10 with a step of 1, a tap at 10 gives 11 and so 0. A negative
            // step that passes the bottom also lands on the bottom.
            if (option.range && (value > option.range->second || value < option.range->first))
                value = option.range->first;
            option.setText(fmt::format("{}", value));
            return;
        }
        case DebugOption::Kind::Dropdown:
            // An unknown selection counts as -1, so the tap picks label 0; with 3 labels, 2 goes
            // to 3 % 3 and starts over at 0.
            if (option.select && !option.labels.empty())
                option.select((std::max(option.selected ? option.selected() : -1, -1) + 1) % int(option.labels.size()));
            return;
    }
}

void DebugPanelWindow::Refresh() {
    if (!_panel || !rows) return;
    // Rows are made once and then reused; without makeRow the loop ends at once.
    while (int(_rows.size()) < RowsPerPage && makeRow) {
        Button& row = makeRow(*rows, int(_rows.size()));
        const int index = int(_rows.size());
        Ref<DebugPanelWindow> self = this;
        row.onClick.Add(*this, [self, index] {
            if (!self) return;
            // Worked out again at the tap, since options may have come or gone since the row was
            // drawn. The remainder below keeps an outdated page number inside the list.
            const std::vector<Page> pages = self->Pages();
            if (pages.empty()) return;
            const Page& page = pages[std::size_t(self->_page) % pages.size()];
            const std::vector<DebugOptionPtr> options = self->_panel->OptionsOf(page.category);
            const std::size_t at = std::size_t(page.first) + std::size_t(index);
            // The local list shares ownership of the options, so one that removes itself lives
            // until its action returns.
            if (at < options.size()) Tap(*options[at]);
            // Tested again because the action may have destroyed this window.
            if (self) self->Refresh();
        });
        _rows.emplace_back(&row);
    }
    const std::vector<Page> pages = Pages();
    if (pages.empty()) return;
    // Falls back to the last page when removed options have left fewer pages.
    _page = std::min(_page, int(pages.size()) - 1);
    const Page& page = pages[std::size_t(_page)];
    const std::vector<DebugOptionPtr> options = _panel->OptionsOf(page.category);
    if (title) title->SetText(page.category);
    for (int i = 0; i < int(_rows.size()); i++) {
        Ref<Button>& row = _rows[std::size_t(i)];
        if (!row) continue;
        const std::size_t at = std::size_t(page.first) + std::size_t(i);
        // On a short page the rows past the last option are hidden, not destroyed, so that a
        // fuller page can use them again.
        row->Owner().SetActive(at < options.size());
        if (at < options.size())
            if (Label* label = LabelIn(*row)) label->SetText(RowText(*options[at]));
    }
}

}  // namespace Quorrel::Cheats
