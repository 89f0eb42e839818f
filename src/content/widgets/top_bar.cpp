/*
 * Assembles a screen's top bar from a back button, a title and a cash counter, all added directly
 * to the given parent. The returned references let the caller wire up the button and reach the
 * cash display; nothing here attaches a click action.
 */
#include "content/widgets/top_bar.h"

#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "flow/level/cash_display.h"

namespace widgets {

TopBar ScreenTopBar(SceneObject& parent, const std::string& name, std::string title,
                    const Velmora::Currency::CurrencyConfig* cash, float titleShift) {
    TopBar bar;
    bar.back = &Button(parent, name + "BackButton",
                       {.kind = ButtonKind::Neutral,
                        .text = "◀",
                        .anchor = Anchor::TopLeft,
                        .size = {150, 150},
                        .position = {50, -50}});
    // The middle lies 65 + 60 = 125 below the top, level with the back button's at 50 + 75; change
    // one and the other must follow. This object is called "Title" whatever the name prefix.
    SceneObject& heading = Element(parent, "Title", Anchor::Top, {340, 120}, {titleShift, -65});
    Label(heading, std::move(title), TextStyle::Title);
    bar.counter =
        CashCounter(parent, name + "Cash", {.anchor = Anchor::TopRight, .size = {290, 130}, .position = {-40, -60}});
    // The display component lives on the counter's pill and is given the count label to write to.
    auto& display = bar.counter.pill->Add<CashDisplay>();
    display.currencyConfig = cash;
    display.CashDisplaytext = bar.counter.count;
    bar.cash = &display;
    return bar;
}

}  // namespace widgets
