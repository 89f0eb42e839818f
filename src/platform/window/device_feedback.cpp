/*
 * Passes vibration and link requests to SDL. Vibration shares one lazily opened haptic device,
 * while each link is checked before it reaches the system.
 */
#include "platform/window/device_feedback.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace {

/// The first haptic device, opened on first use; null when there is none.
SDL_Haptic* Haptic() {
    // The initialiser runs once and a null result is kept too, so a device connected after a
    // failed first try is not picked up.
    static SDL_Haptic* haptic = [] {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return static_cast<SDL_Haptic*>(nullptr);
        SDL_Haptic* opened = SDL_HapticOpen(0);
        // A device that opens but cannot rumble is closed and treated as absent.
        if (opened && SDL_HapticRumbleInit(opened) != 0) {
            SDL_HapticClose(opened);
            opened = nullptr;
        }
        return opened;
    }();
    return haptic;
}

}  // namespace

namespace DeviceFeedback {

void Vibrate(HapticImpact impact) {
    SDL_Haptic* haptic = Haptic();
    if (!haptic) return;
    struct Strength {
        float power;
        Uint32 milliseconds;
    };
    Strength strength = impact == HapticImpact::Light    ? Strength{0.3f, 20}
                        : impact == HapticImpact::Medium ? Strength{0.6f, 35}
                                                         : Strength{1.0f, 50};
    SDL_HapticRumblePlay(haptic, strength.power, strength.milliseconds);
}

bool OpenLink(std::string_view address) {
    std::string text(address);
    bool web = text.starts_with("https://") || text.starts_with("http://");
    if (!web || text.find_first_of(" \t\r\n") != std::string::npos) {
        Log::Warning("Refused to open \"{}\": only web addresses are opened", text);
        return false;
    }
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", text, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace DeviceFeedback
