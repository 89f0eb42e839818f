/*
 * Shows the company name in one of two blocks, chosen by its length, and hides the other.
 */
#include "features/consent/hindi_block_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace UCM {

void HindiBlockController::SetCompanyName(const std::string& companyName) {
    Log::Info("TADAA!");
    // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): a Devanagari letter
    // takes three bytes but counts once, and a vowel sign counts on its own.
    const auto characters =
        std::ranges::count_if(companyName, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    const bool isLong = characters >= LongNameCharacters;
    if (shortCompanyNameBlock) shortCompanyNameBlock->SetActive(!isLong);
    if (longCompanyNameBlock) longCompanyNameBlock->SetActive(isLong);
    const Ref<Label>& view = isLong ? longCompanyNameTextView : shortCompanyNameTextView;
    if (view) view->SetText(companyName);
}

}  // namespace UCM
