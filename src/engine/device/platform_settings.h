#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"

/// What a stand-in ad network answers to a request.
enum class AdFill { Fill, None, Fail };

/// Which button the player presses in the native rate dialog: rate, remind me later, no thanks, or none at all.
enum class ReviewAnswer { Rate, Later, Decline, None };

/// How the store's purchase dialog ends: bought, cancelled by the player, or failed in the store.
enum class PurchaseAnswer { Buy, Cancel, Fail };

/// How a stand-in sign-in ends: signed in, refused with an error, or never answered by the player.
enum class SignInOutcome { Ok, Fail, Silent };

struct GameServicesSettings {
    /// Whether `platform.json` has a `gameServices` entry: without one the device offers no game services, and the
    /// player is the guest.
    bool available = false;
    SignInOutcome signIn = SignInOutcome::Fail;
    std::string playerId = "player-1";
    /// The stand-in cloud storage; relative to the data folder unless absolute.
    std::filesystem::path cloudDir = "cloud";
};

/// What the device and the stand-ins for outside services answer, read from the data folder's `platform.json`. The
/// defaults are a device with no account and no network, on which the whole game can still be played.
struct PlatformSettings {
    /// Whether the device says it can reach the internet.
    bool online = false;
    AdFill ads = AdFill::Fill;
    bool adFree = false;
    bool vip = false;
    ReviewAnswer review = ReviewAnswer::Later;
    PurchaseAnswer purchase = PurchaseAnswer::Buy;
    /// The values the stand-in remote configuration hands out: an object, empty by default.
    std::shared_ptr<const JsonValue> remoteConfig;
    GameServicesSettings gameServices;
    /// Each web address as the assets write it (or the start of one) and the address to use instead. A request whose
    /// address starts with none of them does not leave the process, so with none at all the game never goes online.
    std::vector<std::pair<std::string, std::string>> addresses;

    PlatformSettings();

    /// The address to send a request for `url` to: the longest matching entry of `addresses` swapped in, or nothing
    /// when no entry matches.
    std::optional<std::string> Route(std::string_view url) const;
};
