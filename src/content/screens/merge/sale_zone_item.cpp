/*
 * Shows the price and the look of the sale area and keeps one flag, whether a drop now would sell.
 * The flag is set through ChangeSale and read back through TrySaleItem; the sale itself is made
 * elsewhere.
 */
#include "content/screens/merge/sale_zone_item.h"

#include "common/utility/currency_formatter.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace GameUI::Merge {

Ref<RectTransform> SaleZoneItem::SaleZoneRect() const {
    return saleZoneImage ? saleZoneImage->Owner().Get<RectTransform>() : nullptr;
}

void SaleZoneItem::Setting(std::int64_t saleCost) {
    // The sale pays whole cash, rounded down.
    const std::int64_t pays = saleCost / 2;
    // A buy price of 125 shows 62. Only the label changes here.
    if (salePriceText) salePriceText->SetText(CurrencyFormatter::ToShortCurrency(double(pays)));
}

void SaleZoneItem::ChangeSale(bool value) {
    // Repeated calls during a drag cost nothing, since the image is repainted only when the state
    // flips. Until the first flip it keeps the look it was built with.
    if (value == _isActiveSale) return;
    if (saleZoneImage) {
        const Picture& look = value ? activeSaleZone : waitItemSaleZone;
        saleZoneImage->color = look.color;
        saleZoneImage->texture = look.texture;
    }
    _isActiveSale = value;
}

}  // namespace GameUI::Merge
