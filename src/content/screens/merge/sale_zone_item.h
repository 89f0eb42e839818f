#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/home/picture.h"

class Label;
class RectTransform;
class UiImage;

namespace GameUI::Merge {

/// The area an item is dropped on to sell it, shown while an item is dragged: it says what the sale pays and lights
/// up while the finger is inside.
class SaleZoneItem final : public Component {
public:
    Ref<Label> salePriceText;
    /// Its rectangle is the area that sells.
    Ref<UiImage> saleZoneImage;
    Picture waitItemSaleZone, activeSaleZone;

    /// Shows what an item sells for at this buy price: half of it.
    void Setting(std::int64_t saleCost);
    void ChangeSale(bool value);
    bool TrySaleItem() const { return _isActiveSale; }
    /// The image's rectangle, the area that sells; null without an image.
    Ref<RectTransform> SaleZoneRect() const;

private:
    bool _isActiveSale = false;
};

}  // namespace GameUI::Merge
