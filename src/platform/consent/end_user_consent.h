#pragma once

/// What the player allowed the device to do with their data, as the engine keeps it for the SDKs that ask: the ads
/// intent and the analytics intent. Unspecified until the consent flow has decided; main thread only.
namespace EndUserConsent {

enum class Intent { Unspecified = 0, Granted = 1, Denied = 2 };

Intent Ads();
Intent Analytics();
/// Noted in the outbox as "consent".
void Set(Intent ads, Intent analytics);

const char* NameOf(Intent intent);

}  // namespace EndUserConsent
