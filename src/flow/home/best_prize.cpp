/*
 * Runs a room of boxes that keys open for coins or, at odds that rise with the number opened, one
 * best prize. OnEnable picks the car on offer and starts the entrance; a tap then passes through
 * PrizeChoosen, OpenBox and RevealPrize. The third tap brings keyIndex to 3, which blocks the
 * boxes until Found3KeyFromAd sets it back to 0 or the player goes out through Leave.
 * totalBoxUnlocked keeps counting across refills and decides both the odds and the interstitial.
 * Once `_leaving` is set, further taps, ad rewards and exits are ignored.
 */
#include "flow/home/best_prize.h"

#include <algorithm>
#include <cctype>

#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "common/utility/coin_burst.h"
#include "engine/async/wait.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/home/chest_best_prize_display_control.h"
#include "flow/home/chest_prize_claim_panel_control.h"
#include "flow/home/ui_coin_box.h"
#include "flow/level/cash_display.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/show_sprite.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/constants.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/system_message_manager.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

namespace {

constexpr const char* HintPulseTween = "ChooseABoxPulse";

SceneObject* FirstChild(SceneObject* object) {
    return object && object->ChildCount() > 0 ? &object->Child(0) : nullptr;
}

SceneObject* SecondChild(SceneObject* object) {
    return object && object->ChildCount() > 1 ? &object->Child(1) : nullptr;
}

Tween FadeImage(UiImage& image, float alpha, float seconds) {
    UiImage* target = &image;
    return Tweens::Fade(
               target, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, alpha, seconds)
        .SetUnscaled();
}

/// From nothing to `scale`, overshooting a little.
Tween PopTo(SceneObject& element, float scale, float seconds, float delay = 0) {
    element.SetActive(true);
    element.SetLocalScale(0);
    return Tweens::Scale(element, scale, seconds).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

}  // namespace

// Percent chance for a box, with `opened` already counting it: 0 for the first three, 15 for boxes
// 4 to 6, 30 for 7 and 8, and 100 from the ninth on.
int BestPrize::BestPrizeChance(int opened) {
    if (opened <= 3) return 0;
    if (opened <= 6) return 15;
    if (opened <= 8) return 30;
    return 100;
}

void BestPrize::Inject(Injector& inject) {
    inject(_adManager, _gameAnalytics, _walletManager, _characterSkinsManager, _backButtonManager);
    inject.Optional(_systemMessageManager);
    inject.Optional(_hapticFeedbackManager);
}

void BestPrize::Haptic(int type) {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType(type));
}

// A button counts once its scale has reached 1, so the back key does nothing while it grows from 0
// or shrinks away. Comparing with >= also accepts the overshoot of the pop.
bool BestPrize::IsButtonShown(const Ref<Button>& button) const {
    return button && button->interactable && button->Owner().ActiveInHierarchy() && button->Owner().LocalScale().x >= 1;
}

void BestPrize::OnEnable() {
    _backButtonDisposable.Dispose();
    AddTo(AddListener(*_backButtonManager, [this] { HandleBackButton(); }), _backButtonDisposable);
    int cars = carInfo ? int(carInfo->ChestUnlockCar.size()) : 0;
    // Picked once per enabling, so the display, the reveal and the unlock share one index. When no
    // car is locked any more, the best prize is bestPriceCoin instead.
    BestPrizeCar = _characterSkinsManager->GetLockedCount(Constants::ChestChar, cars) > 0;
    OfferedCarIndex = _characterSkinsManager->GetRandomLockedId(Constants::ChestChar, cars);
    if (chestBestPrizeDisplayControl) {
        chestBestPrizeDisplayControl->Owner().SetLocalScale(0);
        chestBestPrizeDisplayControl->DisplayBestPrize(BestPrizeCar, OfferedCarIndex);
    }
    StartRoutine(StartRotateAnim());
}

void BestPrize::OnDisable() {
    _backButtonDisposable.Dispose();
}

void BestPrize::OnDestroy() {
    _backButtonDisposable.Dispose();
}

void BestPrize::HandleBackButton() {
    if (IsButtonShown(noThanks))
        OnNoThanksClicked();
    else if (IsButtonShown(continueButton))
        OnContinueClicked();
}

// raycastTarget doubles as the lock on a box: PrizeChoosen refuses a slot whose backing has it
// off.
void BestPrize::SetBackingsClickable(bool clickable) {
    for (const Ref<UICoinBox>& slot : slots)
        if (slot && slot->back) slot->back->raycastTarget = clickable;
}

Routine BestPrize::StartRotateAnim() {
    // The keys' place is their anchored one: the room was never laid out before it first shows.
    Ref<RectTransform> keysRect = keysParent ? keysParent->Get<RectTransform>() : nullptr;
    if (keysRect) {
        // Read before the keys are moved away by 200, because the slide below needs it as its
        // goal.
        _keysRest = keysRect->AnchoredPosition();
        keysRect->SetAnchoredPosition(_keysRest + Vec2(0, 200));
    }
    if (panel) panel->SetLocalScale(0);
    if (chooseABox) chooseABox->SetLocalScale(0);
    if (videoAdButton) videoAdButton->Owner().SetActive(false);
    // Keeps the picture of an unspent key: spending one replaces it with endKeySprite, and a
    // refill must put it back.
    if (!keys.empty() && keys.front()) initKeySprite = Picture::Of(*keys.front());
    for (const Ref<SceneObject>& box : boxList)
        if (box) box->SetLocalScale(0);
    for (const Ref<UICoinBox>& slot : slots)
        if (slot && slot->back) slot->back->color.a = 0;
    // Locked until the keys have slid in: 0.3 seconds for the panel, 0.7 of delay and 0.3 of
    // slide, about 1.3 in all.
    SetBackingsClickable(false);

    if (panel) Tweens::Scale(*panel, 1.f, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
    co_await RealSeconds(0.3f);

    for (int i = 0; i < int(boxList.size()); i++) {
        // Boxes follow each other by 0.05 seconds, each 0.15 behind its backing: for index 4 the
        // backing fades in at 0.2 and the box pops at 0.35.
        float stagger = 0.05f * float(i);
        if (i < int(slots.size()) && slots[i] && slots[i]->back)
            FadeImage(*slots[i]->back, 121.f / 255, 0.15f).SetDelay(stagger);
        if (!boxList[i]) continue;
        SceneObject& box = *boxList[i];
        box.SetLocalEulerAngles({0, 20, 0});
        Tweens::Scale(box, 1.5f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.15f + stagger).SetUnscaled();
        Tweens::RotateLocal(box, {0, 180, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.15f + stagger).SetUnscaled();
    }
    if (RectTransform* r = keysRect.Get())
        Tweens::AnchoredPosition(
            r, [r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, _keysRest, 0.3f)
            .SetEase(Ease::InOutSine)
            .SetDelay(0.7f)
            .SetUnscaled()
            .OnComplete([this] { SetBackingsClickable(true); });
    else
        SetBackingsClickable(true);
    if (chooseABox) {
        SceneObject& hint = *chooseABox;
        Tweens::Scale(hint, 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(1.1f).SetUnscaled();
        // The hint's own pop ends at 1.5 seconds, 1.1 of delay plus 0.4, so the endless pulse
        // starts without overlapping it.
        Tweens::DelayedCall(
            1.5f,
            [&hint] {
                Tweens::Scale(hint, 0.85f, 1)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetId(HintPulseTween)
                    .SetTarget(&hint)
                    .SetUnscaled();
            },
            &hint)
            .SetUnscaled();
    }
    co_await RealSeconds(2);

    // One idle wiggle over the boxes, until the first one is chosen.
    for (const Ref<SceneObject>& box : boxList) {
        // Set by the first accepted tap and tested before each box, so the wiggle does not move on
        // to a box that is being opened.
        if (disableAnim) co_return;
        if (box) {
            Sequence wiggle = Tweens::NewSequence();
            wiggle.Append(Tweens::RotateLocal(*box, {0, 180, 8}, 0.1f));
            wiggle.Insert(0.1f, Tweens::RotateLocal(*box, {0, 180, -15}, 0.15f));
            wiggle.Insert(0.25f, Tweens::RotateLocal(*box, {0, 180, 0}, 0.3f).SetEase(Ease::OutBack));
            wiggle.SetTarget(box.Get()).SetUnscaled();
        }
        co_await RealSeconds(0.1f);
    }
}

// Spends one key on one box per accepted tap. The box index is the object's place among its
// siblings, so the order of the children has to match `slots` and `boxList`.
void BestPrize::PrizeChoosen(SceneObject& obj) {
    if (keyIndex > 2 || _leaving) return;
    auto slot = obj.Get<UICoinBox>();
    const int i = obj.SiblingIndex();
    if (!slot || i < 0 || i >= int(slots.size())) return;
    if (slot->back && !slot->back->raycastTarget) return;
    // The index of the key being spent, 0 to 2, while keysUsed runs from 1 to 3. The first box
    // after a refill is the fourth: k is 0, keysUsed 1 and chance 15.
    const int k = keyIndex;
    keyIndex++;
    totalBoxUnlocked++;
    // The odds and the key count are this tap's: a box opens half a second later, when more taps may have come.
    const int keysUsed = keyIndex;
    const int chance = BestPrizeChance(totalBoxUnlocked);

    if (k < int(keys.size()) && keys[k]) {
        Ref<UiImage> image = keys[k];
        SceneObject& key = image->Owner();
        Sequence spend = Tweens::NewSequence();
        spend.Append(Tweens::Scale(key, 1.2f, 0.2f));
        spend.Append(Tweens::Scale(key, 0.8f, 0.2f));
        spend.AppendCallback([this, image] {
            if (image) endKeySprite.ShowOn(*image);
        });
        spend.SetTarget(&key).SetUnscaled();
    }
    disableAnim = true;
    // Locked at the tap rather than at the reveal, so a second tap on the same box cannot spend
    // another key.
    if (slot->back) slot->back->raycastTarget = false;
    OpenBox(i, keysUsed, chance);

    // The last key has gone. Below nine boxes the player can watch an ad for more keys or decline;
    // from the ninth on, just the continue button is offered.
    if (k == 2) {
        if (SceneObject* hint = FirstChild(chooseABox.Get())) hint->SetActive(false);
        if (totalBoxUnlocked < 9) {
            if (videoAdButton) {
                SceneObject& ad = videoAdButton->Owner();
                videoAdButton->interactable = true;
                ad.SetLocalScale(0);
                Tweens::DelayedCall(
                    1.2f, [&ad] { PopTo(ad, 1, 0.4f); }, &ad)
                    .SetUnscaled();
            }
            if (noThanks) {
                SceneObject& no = noThanks->Owner();
                noThanks->interactable = true;
                no.SetLocalScale(0);
                // Comes a second after the ad button, because PopTo adds a delay of 1 to the same
                // 1.2 seconds.
                Tweens::DelayedCall(
                    1.2f, [&no] { PopTo(no, 1, 0.4f, 1); }, &no)
                    .SetUnscaled();
            }
        } else {
            ShowContinueButton();
        }
    }
}

// Plays the opening and ends it with RevealPrize; without a box object the reveal comes at once.
// The body is the box's first child and the lid the body's second, and a missing one is skipped.
void BestPrize::OpenBox(int i, int keysUsed, int chance) {
    Ref<SceneObject> box = i < int(boxList.size()) ? boxList[i] : Ref<SceneObject>();
    if (!box) {
        RevealPrize(i, keysUsed, chance);
        return;
    }
    SceneObject& b = *box;
    SceneObject* body = FirstChild(&b);
    SceneObject* lid = SecondChild(body);
    // Ends an entrance or wiggle still running; together with the angle set below, this keeps a
    // box tapped in mid-turn from opening askew.
    Tweens::Kill(b);
    if (body) Tweens::Kill(*body);
    b.SetLocalEulerAngles({0, 180, 0});
    Vec3 rest = b.LocalPosition();
    Sequence open = Tweens::NewSequence();
    open.Append(Tweens::Scale(b, 1.6f, 0.07f));
    open.Append(Tweens::MoveLocal(b, rest + Vec3(10, 0, 0), 0.07f));
    open.Append(Tweens::MoveLocal(b, rest, 0.07f));
    open.Append(Tweens::Scale(b, {1.5f, 1.4f, 1.5f}, 0.1f));
    // Three steps of 0.07 and one of 0.1 make this 0.31. Lid, body and swelling then share 0.2
    // seconds, and with the pause of 0.1 the prize shows after about 0.61.
    float at = open.Duration();
    if (lid) open.Insert(at, Tweens::RotateLocal(*lid, {-50, 0, 0}, 0.2f));
    if (body) open.Insert(at, Tweens::RotateLocal(*body, {40, 0, 0}, 0.2f));
    open.Insert(at, Tweens::Scale(b, 1.6f, 0.2f));
    open.AppendInterval(0.1f);
    open.AppendCallback([this, i, keysUsed, chance] { RevealPrize(i, keysUsed, chance); });
    open.SetTarget(&b).SetUnscaled();
}

void BestPrize::RevealPrize(int i, int keysUsed, int chance) {
    Ref<UICoinBox> slot = i < int(slots.size()) ? slots[i] : Ref<UICoinBox>();
    if (i < int(boxList.size()) && boxList[i]) boxList[i]->SetActive(false);
    if (slot && slot->back) slot->back->color = Colors::White.WithAlpha(0.3f);
    if (slot && slot->openParticle) slot->openParticle->SetActive(true);

    // Runs from 0 to 99, so a chance of 15 wins on 0 to 14, 0 cannot win and 100 cannot lose. Once
    // gotSkinThisRound is set, boxes pay tier coins whatever the chance.
    int r = Random().Range(0, 100);
    randomValueThisRound = float(r);
    int amount = 0;
    if (r < chance && !gotSkinThisRound) {
        // Set for the coin version too, so bestPriceCoin is not paid again while the flag stands.
        gotSkinThisRound = true;
        if (BestPrizeCar) {
            Haptic(int(ImpactType::Medium));
            if (slot && slot->skinImage) {
                if (carInfo && OfferedCarIndex < int(carInfo->ChestUnlockCar.size()))
                    ShowSprite(*slot->skinImage, carInfo->ChestUnlockCar[OfferedCarIndex].CarSprite);
                PopTo(slot->skinImage->Owner(), 1, 0.25f);
            }
            if (slot && slot->prizeParticle) slot->prizeParticle->SetActive(true);
            // Copied, so the claim panel shows this car even if another is picked before the 0.3
            // seconds are up.
            const int offered = OfferedCarIndex;
            Tweens::DelayedCall(
                0.3f,
                [this, offered] {
                    if (chestPrizeClaimPanelControl) chestPrizeClaimPanelControl->DisplayBestPrize(offered);
                },
                this)
                .SetUnscaled();
            // Unlocked and selected here, not in the delayed call, so the car does not depend on
            // the claim panel being shown.
            _characterSkinsManager->Unlock(Constants::ChestChar, OfferedCarIndex);
            _characterSkinsManager->SetSelected(Constants::ChestChar, OfferedCarIndex);
            std::string id = Constants::ChestChar + "_" + std::to_string(OfferedCarIndex);
            // The unsigned char parameter matters: tolower is undefined for negative values other
            // than EOF.
            std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            _gameAnalytics->SkinUnlock(id, "chest", 0);
            _gameAnalytics->SkinChange(id);
            _gameAnalytics->ChestUnlock(keysUsed, "car:" + id, true, adCnt);
            return;
        }
        amount = bestPriceCoin;
    } else {
        // One of three amounts from the current tier. The index then goes 0, 1, 2, 0, so
        // successive coin boxes draw from different tiers.
        amount = tierList[tierIndex][Random().Range(0, 3)];
        tierIndex = (tierIndex + 1) % 3;
    }

    if (slot && slot->coinText) {
        slot->coinText->SetText(std::to_string(amount));
        SceneObject& text = slot->cointTextParent ? *slot->cointTextParent : slot->coinText->Owner();
        // The wallet is credited when the number has finished popping in; a slot without a text is
        // credited at once.
        PopTo(text, 1, 0.25f).OnComplete([this, amount, slot] {
            if (slot) GiveCoins(amount, *slot);
        });
    } else if (slot) {
        GiveCoins(amount, *slot);
    }
    _gameAnalytics->ChestUnlock(keysUsed, "soft:" + std::to_string(amount), false, adCnt);
}

void BestPrize::GiveCoins(int count, UICoinBox& spawnPoint) {
    if (auto sound = AudioManagerOld::Instance()) sound->PlayMoneySound(0.25f);
    if (cashCurrency)
        _walletManager->IncreaseCurrencyAmount(*cashCurrency, count, std::make_shared<Velmora::Analytics::Placement>());
    // The bills start from the amount's text parent where there is one, otherwise from the slot
    // itself.
    SceneObject* from = spawnPoint.cointTextParent ? spawnPoint.cointTextParent.Get() : &spawnPoint.Owner();
    if (coinUI) SpawnCoin(*from, *coinUI);
}

void BestPrize::SpawnCoin(SceneObject& from, SceneObject& to) {
    Haptic(int(ImpactType::Medium));
    const Vec3 start = from.Position();
    Ref<BestPrize> self = this;
    CoinBurst::Play({.parent = &from,
                     .coin = CoinPrefab,
                     .start = {start.x, start.y, -10},
                     .target = &to,
                     .landed = [self](bool first) {
                         if (!self) return;
                         self->Haptic(int(ImpactType::Light));
                         // The first landing updates the counters for the whole burst. cashDisplay
                         // gets the counting animation and is therefore left out of the loop,
                         // which refreshes the others.
                         if (!first) return;
                         if (self->cashDisplay) self->cashDisplay->IncreaseCashAnimation(2);
                         for (const Ref<CashDisplay>& display : Scenes::FindComponents<CashDisplay>())
                             if (display && display != self->cashDisplay) display->DisplayCurrentCash();
                     }});
}

void BestPrize::ShowContinueButton() {
    if (!continueButton) return;
    continueButton->interactable = true;
    // The delay of 1 second outlasts the opening of the last box, about 0.61, so its prize is
    // revealed before the button grows in.
    PopTo(continueButton->Owner(), 1, 0.4f, 1);
}

void BestPrize::OnWatchAdForKeyPressed() {
    if (_leaving || keyIndex <= 2) return;
    Haptic(int(ImpactType::Medium));
    Ref<BestPrize> self = this;
    // Passed for both remaining callbacks, so either outcome without a reward shows the same
    // message. The Ref is tested because the answer can come after this room has gone.
    auto noAd = [self] {
        if (self && self->_systemMessageManager)
            UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*self->_systemMessageManager);
    };
    _adManager->ShowRewarded(
        "on_watch_ad_for_key_pressed",
        [self] {
            if (self) self->Found3KeyFromAd();
        },
        noAd, noAd);
}

void BestPrize::Found3KeyFromAd() {
    // Tested again because the reward arrives later: the player may have left, or an earlier
    // reward may already have refilled the keys.
    if (_leaving || keyIndex <= 2) return;
    if (auto canvas = GameCanvasControl::Instance(); canvas && canvas->gameOverCanvasControl)
        canvas->gameOverCanvasControl->rewardedVideoWatched = true;
    if (videoAdButton) videoAdButton->Owner().SetActive(false);
    if (SceneObject* hint = FirstChild(chooseABox.Get())) PopTo(*hint, 1, 0.4f);
    if (noThanks) noThanks->Owner().SetActive(false);
    // This reopens the boxes. Opened ones stay locked by their backing, and totalBoxUnlocked is
    // kept, so the odds carry on from where they were.
    keyIndex = 0;
    adCnt++;
    for (int i = 0; i < int(keys.size()); i++) {
        if (!keys[i]) continue;
        SceneObject& key = keys[i]->Owner();
        // Stops a spending animation still under way, whose callback would put the spent picture
        // over the fresh one.
        Tweens::Kill(key);
        initKeySprite.ShowOn(*keys[i]);
        key.SetLocalScale(0);
        key.SetLocalEulerAngles({0, -180, 30});
        // Keys arrive 0.3 seconds apart, each moving from 0.2 to 1.0 after its offset, so the
        // third is done at 1.6.
        float at = 0.3f * float(i);
        Sequence in = Tweens::NewSequence();
        in.Insert(0.2f + at, Tweens::Scale(key, 1.25f, 0.2f));
        in.Insert(0.4f + at, Tweens::RotateLocal(key, {0, 0, 30}, 0.2f));
        in.Insert(0.6f + at, Tweens::RotateLocal(key, {0, 0, 30}, 0.2f));
        in.Insert(0.8f + at, Tweens::Scale(key, 1.f, 0.2f).SetEase(Ease::OutBack));
        in.Insert(0.8f + at, Tweens::RotateLocal(key, {0, 0, 0}, 0.2f));
        in.SetTarget(&key).SetUnscaled();
    }
}

void BestPrize::OnNoThanksClicked() {
    Leave(noThanks, "no_thanks_clicked");
}

void BestPrize::OnContinueClicked() {
    Leave(continueButton, "continue_clicked");
}

void BestPrize::Leave(const Ref<Button>& button, const char* placement) {
    // A second press, or the back key, while the button shrinks must not open the result screen and pay again.
    if (_leaving) return;
    _leaving = true;
    // Dropped at once, so the back key no longer reaches this room during its last 0.25 seconds.
    _backButtonDisposable.Dispose();
    Haptic(int(ImpactType::Medium));
    if (button) {
        button->interactable = false;
        Tweens::Scale(button->Owner(), 0.f, 0.25f).SetEase(Ease::InBack).SetUnscaled();
    }
    // Timed to the end of the button's shrinking. The result panel is opened before this object
    // goes inactive, while the interstitial is requested right away.
    Tweens::DelayedCall(
        0.25f,
        [this] {
            if (auto canvas = GameCanvasControl::Instance()) canvas->InitializeGameOverPanel();
            Owner().SetActive(false);
        },
        this)
        .SetUnscaled();
    ShowInterstitial(placement);
}

void BestPrize::ShowInterstitial(const std::string& placement) {
    // A fourth box takes a refill from a rewarded ad, so a player who has opened one is spared the
    // interstitial.
    if (totalBoxUnlocked <= 3) _adManager->ShowInterstitial(placement, nullptr, nullptr);
}
