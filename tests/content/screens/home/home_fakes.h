/*
 * Stands in for the services behind the screens with in-memory objects, so a test can choose what
 * a screen is told and read back what it did. Most answers are constants or come from public
 * fields that a test may set directly. Ads and analytics record calls as text in order, and a
 * rewarded ad stays open until the test ends it. Calls of no interest here have empty bodies, so
 * they leave no trace.
 */
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "collection/skins/character_skins_manager.h"
#include "engine/reflect/describe.h"
#include "features/achievements/gameplay_session_manager.h"
#include "features/rateus/rate_us_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "gameplay/pickups/keys_manager.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"

// The services the home screens, the car claim and the chest room speak to, each keeping what it was told.

/// The merge-board tutorial as the screens name it; the game has none of its own yet.
class TutorialConfig {};

#include "support/memory_wallets.h"
#include "support/quiet_ads.h"

namespace HomeFakes {

using Callback = Velmora::Ads::IAdManager::Callback;

// Reports every kind of ad as enabled and ready, so a screen gets as far as asking for one. The
// two kinds then differ: a rewarded ad waits for Finish, while an interstitial fails at once.
class Ads final : public QuietAds {
public:
    bool DisableAds() const override { return false; }
    bool IsInterstitialEnabled() const override { return true; }
    bool IsRewardedReady() const override { return true; }
    bool IsInterstitialReady() const override { return true; }
    bool CanShowInterstitial() const override { return true; }
    bool IsInterstitialCooldownFinished() const override { return true; }
    void ShowRewarded(const std::string& placement, Callback success, Callback skipped, Callback failed) override {
        rewardedShown.push_back(placement);
        // The order here is the one Finish indexes by. Showing another ad before finishing the
        // first replaces its callbacks, which then never run.
        rewarded = {std::move(success), std::move(skipped), std::move(failed)};
    }
    void ShowInterstitial(const std::string& placement, Callback, Callback failed) override {
        interstitials.push_back(placement);
        // Runs before ShowInterstitial returns, so the caller must be ready to carry on inside its
        // own call. The success callback is dropped.
        if (failed) failed();
    }

    /// Ends the last rewarded ad: 0 earned, 1 skipped, 2 failed.
    void Finish(int outcome) {
        // The callback is moved out and the rest are cleared before it runs, so it may show
        // another rewarded ad without having the new callbacks wiped. Finish(1) runs only the
        // skipped callback, and a second Finish with no new ad does nothing. The outcome must be
        // 0, 1 or 2, as the index is not checked.
        Callback end = std::exchange(rewarded[outcome], nullptr);
        rewarded = {};
        if (end) end();
    }

    std::vector<std::string> rewardedShown, interstitials;
    std::array<Callback, 3> rewarded;

    // Names the base class for reflection; the empty lists leave the fields undescribed.
    BOOST_DESCRIBE_CLASS(Ads, (QuietAds), (), (), ())
};

/// Notes the events of cars and chests, one text each.
class Analytics final : public Object, public ::Analytics::IGameAnalytics {
public:
    void SkinUnlock(const std::string& id, const std::string& type, int cost) override {
        // An id of "a", a type of "b" and a cost of 50 give "skin_unlock a b 50"; tests compare
        // against this exact form.
        events.push_back("skin_unlock " + id + " " + type + " " + std::to_string(cost));
    }
    void SkinChange(const std::string& id) override { events.push_back("skin_change " + id); }
    // Chests go to a list of their own. Three keys, the reward "coins", the main prize and one ad
    // give "3 coins main 1"; without the main prize it is "3 coins - 1".
    void ChestUnlock(int keys, const std::string& reward, bool main, int ads) override {
        chests.push_back(std::to_string(keys) + " " + reward + (main ? " main " : " - ") + std::to_string(ads));
    }
    void OpenWindow(const std::string& id) override { events.push_back("open_window " + id); }
    // Only the result is kept; the longer overload below records nothing.
    void ResultWindow(const std::string& result, bool, int, bool) override { events.push_back("result " + result); }
    void LevelStartEvent(int) override {}
    void LevelFinishEvent(int, const std::string&) override {}
    void ContinueLevelPressed() override {}
    void ChangeAbGroup(const std::string&, const std::string&) override {}
    void Settings(const std::string&) override {}
    void PopUp(const std::string&, const std::string&, const std::string&) override {}
    void Technical(const std::string&, bool, int) override {}
    void TechData(int, const std::string&, const std::string&, int, int, const std::string&,
                  const std::string&) override {}
    void ResultWindow(int, const std::string&, int, const std::string&, const std::string&, int, const std::string&,
                      const std::string&, int, bool, int, bool) override {}
    void SoftCurrency(const std::string&, const std::string&, int) override {}
    void AppUpdate(const std::string&) override {}
    void EventAction(const std::string&, int, const std::string&, int, int) override {}
    void UpdateCar(const std::string&, int, float) override {}
    void FreePass(const std::string&, int) override {}
    void TutorialStart(const std::string&) override {}
    void TutorialFinish(const std::string&) override {}

    std::vector<std::string> events, chests;

    BOOST_DESCRIBE_CLASS(Analytics, (Object, ::Analytics::IGameAnalytics), (), (), ())
};

/// Owned cars as "group:id"; the random locked car is the first one.
class Skins final : public Object, public ICharacterSkinsManager {
public:
    // Listeners can subscribe, but Unlock changes only the set and does not raise this event.
    Event<const std::string&, int>& OnUnlocked() override { return _unlocked; }
    bool IsUnlocked(const std::string& group, int id) const override { return owned.contains(Key(group, id)); }
    void Unlock(const std::string& group, int id) override { owned.insert(Key(group, id)); }
    std::pair<std::string, int> GetSelected() const override { return selected; }
    // Ownership is not checked, so a locked car can be selected too.
    void SetSelected(const std::string& group, int id) override { selected = {group, id}; }
    float GetUnlockCarProgress() const override { return progress; }
    // Kept within 0 to 1, so setting 1.2 stores 1.
    void SetUnlockCarProgress(float value) override { progress = std::clamp(value, 0.f, 1.f); }
    // Looks at ids from 0 to total - 1 in one group. With only the starter owned, a total of 4
    // gives 3 for "CashChar" and 4 for another group.
    int GetLockedCount(const std::string& group, int total) const override {
        int locked = 0;
        for (int id = 0; id < total; id++) locked += IsUnlocked(group, id) ? 0 : 1;
        return locked;
    }
    // Takes the lowest locked id, so tests can predict it: with 0 and 1 owned out of 4 it is 2. It
    // also returns 0 when nothing is locked, so that answer alone does not show that car 0 is
    // locked.
    int GetRandomLockedId(const std::string& group, int total) const override {
        for (int id = 0; id < total; id++)
            if (!IsUnlocked(group, id)) return id;
        return 0;
    }
    bool AreAllCarsUnlocked() const override { return false; }
    // Counts entries instead of looking at them, which relies on the starter staying in the set.
    bool HasAnyNonStarterCarUnlocked() const override { return owned.size() > 1; }
    bool IsStarterCar(const std::string& group, int id) const override { return group == "CashChar" && id == 0; }
    void UnlockAllCars() override {}

    // Entries put into `owned` directly must have this form, such as "CashChar:0", or the lookups
    // will not find them.
    static std::string Key(const std::string& group, int id) { return group + ":" + std::to_string(id); }

    std::set<std::string> owned{"CashChar:0"};
    std::pair<std::string, int> selected{"CashChar", 0};
    float progress = 0;

    BOOST_DESCRIBE_CLASS(Skins, (Object, ICharacterSkinsManager), (), (), ())

private:
    Event<const std::string&, int> _unlocked;
};

// One flag stands for the whole key count, which is therefore 3 or 0 and never between. Collecting
// or resetting keys does not change it; only SetAllKeysCollected or a write to the field does.
class Keys final : public Object, public IKeysManager {
public:
    int RawNumberOfKeys() const override { return all ? 3 : 0; }
    int CollectedKeysCount() const override { return all ? 3 : 0; }
    bool AllKeysCollected() const override { return all; }
    void SetAllKeysCollected(bool collected) override { all = collected; }
    void ResetAndRollNextKeyGrabIndex(int) override {}
    void AdvanceProgressAfterDropoff(int) override {}
    int OnKeyCollected(int) override { return 0; }
    bool ShouldSpawnKeyOnLevel(int, int, bool) override { return false; }
    bool ShouldSpawnKeyOnSegment(int, int) override { return false; }
    void SnapshotKeysAtLevelStart() override {}
    int GetKeysCollectedOnLevel() const override { return 0; }

    // Starts true, so a test that needs a player without keys must clear it.
    bool all = true;

    BOOST_DESCRIBE_CLASS(Keys, (Object, IKeysManager), (), (), ())
};

// No tutorial ever plays here. Executing or cancelling one does nothing and raises neither action.
class Tutorials final : public Object, public ITutorialManager {
public:
    Velmora::DisposableActions::DisposableAction<>& TutorialStart() override { return _start; }
    Velmora::DisposableActions::DisposableAction<>& TutorialComplete() override { return _complete; }
    bool IsPlaying() const override { return false; }
    // The same answer for every tutorial, whichever config is asked about.
    bool IsTutorialCompleted(const TutorialConfig&) const override { return completed; }
    const TutorialConfig* PlayingTutorialConfig() const override { return nullptr; }
    void ExecuteTutorial(TutorialConfig&) override {}
    void CancelTutorial() override {}
    void IsolateElement(RectTransform&, TutorialPointerSide, bool) override {}
    void RemoveIsolation() override {}
    void HighlightElement(SceneObject&, const HighlightData&) override {}

    bool completed = true;

    BOOST_DESCRIBE_CLASS(Tutorials, (Object, ITutorialManager), (), (), ())

private:
    // Kept as members because the getters hand out references, which must stay valid while the
    // fake lives.
    Velmora::DisposableActions::DisposableAction<> _start, _complete;
};

// Refuses every request to begin the rating window, so code that asks first does not show it over
// the screen under test.
class RateUs final : public Object, public IRateUsManager {
public:
    void RegisterGamePlayed() override {}
    bool TryBeginWindowShow(int) override { return false; }
    int GetRateThresholdForStoreRedirect() const override { return 5; }
    void MarkRated(int) override {}
    void MarkStoreRedirected() override {}

    BOOST_DESCRIBE_CLASS(RateUs, (Object, IRateUsManager), (), (), ())
};

}  // namespace HomeFakes
