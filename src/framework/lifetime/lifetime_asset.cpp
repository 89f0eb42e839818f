/*
 * Switches an asset's lifetime on and off, with one flag turning a repeated call in either
 * direction into nothing.
 */
#include "framework/lifetime/lifetime_asset.h"

#include "framework/lifetime/lifetime.h"

namespace Dunmarrow::LifetimeManagement {

void LifetimeAsset::OnLifetimeEnable() {
    if (_isLifetimeInitialized) return;
    Lifetime::OnConstructed(*this);
    Lifetime::OnInitialized(*this);
    _isLifetimeInitialized = true;
    OnInitialize();
}

void LifetimeAsset::OnAssetDisable() {
    if (!_isLifetimeInitialized) return;
    Lifetime::OnDisposed(*this);
    _isLifetimeInitialized = false;
    OnDisposed();
}

void LifetimeAsset::OnLifetimeDisable() {
    if (!_isLifetimeInitialized) return;
    // Clears the flag, so the check above has to come first.
    OnAssetDisable();
    Lifetime::OnDestroyed(*this);
}

}  // namespace Dunmarrow::LifetimeManagement
