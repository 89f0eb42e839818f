/*
 * Builds the cash counter from a rounded background, a tilted bill and a label, and returns
 * references to all three so that callers can update the count or aim at the bill. The flying bill
 * is a separate template that shares the same picture.
 */
#include "content/widgets/counter_pill.h"

#include "content/widgets/icons.h"
#include "content/widgets/text.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace widgets {

Counter CashCounter(SceneObject& parent, std::string name, const CounterOptions& options) {
    // Each side is raised on its own, and everything below is derived from this size, not from the
    // one in the options.
    Vec2 size = glm::max(options.size, Vec2(MinTouchSize));
    Counter counter;
    SceneObject& pill = parent.AddChild(std::move(name));
    Place(pill, options.anchor, size, options.position);
    auto& back = pill.Add<UiImage>();
    back.color = palette::Pill;
    back.cornerRadius = size.y / 2;
    counter.pill = pill;

    // The bill hangs a little over the pill's left end, tilted, as if just landed.
    Icons::Register();
    float iconHeight = size.y * 0.78f;
    SceneObject& icon = pill.AddChild("Bill");
    Place(icon, Anchor::Left, {iconHeight * Icons::BillAspect, iconHeight}, {-18, 0});
    icon.SetLocalEulerAngles({0, 0, 10});
    auto& bill = icon.Add<UiImage>();
    bill.texture = Icons::Bill();
    bill.preserveAspect = true;
    bill.raycastTarget = false;
    bill.shadowColor = palette::Shadow;
    counter.icon = icon;

    // Where the bill ends inside the pill. At the default height of 130 the bill is 101.4 high and
    // 162.24 wide, so this is 144.24, which leaves the label 330 - 144.24 - 24 = 161.76.
    float left = iconHeight * Icons::BillAspect - 18;
    counter.count = Label(pill, options.value, TextStyle::Counter,
                          {.anchor = Anchor::Right, .size = {size.x - left - 24, size.y - 16}, .position = {-20, 0}});
    return counter;
}

Template FlyingBill() {
    return Template("Coin", [](SceneObject& root) {
        // 96 by 60 keeps the bill's aspect of 1.6.
        Place(root, Anchor::Centre, {96, 60});
        auto& bill = root.Add<UiImage>();
        bill.texture = Icons::Bill();
        bill.preserveAspect = true;
        bill.raycastTarget = false;
    });
}

}  // namespace widgets
