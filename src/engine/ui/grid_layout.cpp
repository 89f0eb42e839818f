/*
 * Lays the active children out in equal cells, filled row by row. Arrange and FittedSize both take
 * their children from Cells and their column count from ColumnsIn, so for the same width the
 * fitted height matches the rows that get placed.
 */
#include "engine/ui/grid_layout.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace {

std::vector<RectTransform*> Cells(const SceneObject& owner) {
    std::vector<RectTransform*> cells;
    for (SceneObject* child : owner.Children())
        if (child->ActiveSelf())
            if (Ref<RectTransform> transform = child->Get<RectTransform>()) cells.push_back(transform.Get());
    return cells;
}

}  // namespace

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    float inner = width - padding.x - padding.z;
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing. Cells of 200 with
    // spacing 10 in 1000 units give 1010 / 210, so 4 columns. Even a cell too wide to fit gets one
    // column, which keeps perRow from being a zero divisor.
    return std::max(1, int(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayout::Arrange(const UiRect& rect) {
    std::vector<RectTransform*> cells = Cells(Owner());
    int perRow = ColumnsIn(rect.Size().x);
    float rowWidth = float(perRow) * cellSize.x + float(perRow - 1) * spacing.x;
    float inner = rect.Size().x - padding.x - padding.z;
    float left = padding.x + (centered ? (inner - rowWidth) / 2 : 0);
    for (std::size_t i = 0; i < cells.size(); i++) {
        RectTransform& cell = *cells[i];
        int column = int(i) % perRow, row = int(i) / perRow;
        cell.anchorMin = cell.anchorMax = {0, 1};
        cell.sizeDelta = cellSize;
        Vec2 topLeft{left + float(column) * (cellSize.x + spacing.x),
                     padding.w + float(row) * (cellSize.y + spacing.y)};
        // The anchor is the parent's top left and y points up, hence the minus.
        cell.SetAnchoredPosition(
            {topLeft.x + cell.pivot.x * cellSize.x, -(topLeft.y + (1 - cell.pivot.y) * cellSize.y)});
    }
}

Vec2 GridLayout::FittedSize(Vec2 size) const {
    if (!fitContent) return size;
    int count = int(Cells(Owner()).size());
    int perRow = ColumnsIn(size.x);
    // Rounds up, so 7 children at 3 a row take 3 rows.
    int rows = (count + perRow - 1) / perRow;
    size.y = padding.y + padding.w + float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * spacing.y;
    return size;
}
