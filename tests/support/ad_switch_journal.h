#pragma once

#include <string>
#include <vector>

#include "support/quiet_ads.h"

/// An ad service that keeps the banner and interstitial switches and notes each one: "banner off", "interstitial on
/// forced".
class AdSwitchJournal final : public QuietAds {
public:
    bool DisableAds() const override { return false; }
    bool IsInterstitialEnabled() const override { return interstitial; }
    bool IsBannerEnabled() const override { return banner; }
    void SetInterstitialEnabled(bool on, bool forced) override {
        interstitial = on;
        Note("interstitial", on, forced);
    }
    void SetBannerEnabled(bool on, bool forced) override {
        banner = on;
        Note("banner", on, forced);
    }

    std::vector<std::string> switches;
    bool interstitial = true, banner = true;

private:
    void Note(const char* what, bool on, bool forced) {
        switches.push_back(std::string(what) + (on ? " on" : " off") + (forced ? " forced" : ""));
    }
};
