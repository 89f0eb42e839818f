#pragma once

#include "engine/ui/layout_group.h"

/// Children in cells of one size, filled row by row from the top left, as a garage of cars.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{200};
    /// Cells in a row; 0 fits as many as the width allows.
    int columns = 0;
    /// The rows are centred across the element rather than starting at its left.
    bool centered = true;
    /// The element's height follows its rows, as a scroll list's content.
    bool fitContent = false;

    int ColumnsIn(float width) const;

    void Arrange(const UiRect& rect) override;
    Vec2 FittedSize(Vec2 size) const override;
};
