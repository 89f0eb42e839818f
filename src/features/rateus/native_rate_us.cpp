/*
 * Holds the texts and link of a rate request until InitRateUS turns them into a dialog.
 */
#include "features/rateus/native_rate_us.h"

#include <utility>

#include "features/rateus/android_rate_us_pop_up.h"

NativeRateUS::NativeRateUS(std::string title, std::string message)
    : title(std::move(title)), message(std::move(message)) {}

NativeRateUS::NativeRateUS(std::string title, std::string message, std::string yes, std::string later, std::string no)
    : title(std::move(title)),
      message(std::move(message)),
      yes(std::move(yes)),
      later(std::move(later)),
      no(std::move(no)) {}

void NativeRateUS::SetAppLink(std::string link) {
    appLink = std::move(link);
}

void NativeRateUS::InitRateUS() {
    Ref<AndroidRateUsPopUp> popup = AndroidRateUsPopUp::Create(title, message, yes, later, no);
    // Create takes only texts, so the link is handed over afterwards; the dialog reads it when the
    // player chooses to rate.
    if (popup) popup->appLink = appLink;
}
