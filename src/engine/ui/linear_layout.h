#pragma once

#include "engine/ui/layout_group.h"

enum class LayoutAlign { Start, Center, End };

/// Children one after another: a row from the left, or a column from the top. Each child keeps its own size
/// (`sizeDelta`) unless `expandCross` stretches it across.
class LinearLayout : public LayoutGroup {
public:
    LayoutAlign mainAlign = LayoutAlign::Start;
    LayoutAlign crossAlign = LayoutAlign::Center;
    /// Children take the row's whole height (the column's whole width) inside the padding.
    bool expandCross = false;
    /// The element grows or shrinks along the row or column to hold its children exactly, as a scroll list's content.
    bool fitContent = false;

    void Arrange(const UiRect& rect) override;
    Vec2 FittedSize(Vec2 size) const override;

protected:
    explicit LinearLayout(bool horizontal) : _horizontal(horizontal) {}

private:
    bool _horizontal;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(true) {}
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(false) {}
};
