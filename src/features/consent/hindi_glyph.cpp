/*
 * Replaces the label's text by its encoded form at start, or leaves it when no encoder is set.
 */
#include "features/consent/hindi_glyph.h"

#include "engine/ui/label.h"
#include "features/consent/consent_peers.h"

namespace UCM {

void HindiGlyph::OnStart() {
    const auto& encode = ConsentPeers::Current().encodeDevanagari;
    if (hindiText && encode) hindiText->SetText(encode(hindiText->Text()));
}

}  // namespace UCM
