/*
 * Takes the gift panel from its appearance through collecting to its closing, and checks what is
 * paid, reported and put back. The tests show the panel, give the card half a second to come in
 * and then collect, either by the button's handler or by the back key. Both ways pay 250 into the
 * same wallet. Closing takes time as well, so its results are read after further steps.
 */
#include "features/vip/vip_gift_panel_control.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/vip/register_vip_types.h"
#include "flow/ui/back_button_manager.h"
#include "persistence/economy/currency_config.h"
#include "support/engine_test.h"
#include "support/haptics_journal.h"
#include "support/memory_wallets.h"
#include "vip_fakes.h"

using Velmora::Vip::VIPGiftPanelControl;

namespace {

/// The gift panel as the game builds it, hidden until the test shows it: a dimmer, the card, the collect button
/// and the counter the bills fly to.
class VipGiftPanelTest : public EngineTest {
protected:
    void SetUp() override {
        ::Vip::RegisterTypes();
        cash.WalletId = "meta";
        for (Object* service : std::initializer_list<Object*>{&analytics, &haptics, &wallets})
            Engine::Services().BindExisting(*service);
        backKey = &Scenes::NewObject("Back key").Add<Game::BackButton::BackButtonManager>();
        Engine::Services().BindExisting(*backKey);

        root = &Scenes::NewObject("VIPGiftPanel");
        // Inactive until Show(), so the panel does not start before its card, button, counter and
        // currency are linked.
        root->SetActive(false);
        root->Add<RectTransform>();
        dimmer = &root->Add<UiImage>();
        // The dimmer starts at the very opacity that closing has to bring back.
        dimmer->color = Color::Hex(0x101828, VIPGiftPanelControl::ImageAlpha);
        panel = &root->Add<VIPGiftPanelControl>();
        panel->cashCurrency = &cash;
        SceneObject& card = root->AddChild("Card");
        card.Add<RectTransform>();
        panel->Panel = &card;
        SceneObject& button = card.AddChild("Collect");
        button.Add<RectTransform>();
        panel->CollectButton = &button.Add<Button>();
        SceneObject& counter = root->AddChild("Counter", {3, 4, 0});
        counter.Add<RectTransform>();
        panel->cashImage = &counter;
    }

    void Show() {
        root->SetActive(true);
        Step();
    }
    std::int64_t Cash() { return wallets.GetCurrentAmount(cash); }

    Velmora::Currency::CurrencyConfig cash;
    VipAnalytics analytics;
    HapticsJournal haptics;
    MemoryWallets wallets;
    Game::BackButton::BackButtonManager* backKey = nullptr;
    SceneObject* root = nullptr;
    UiImage* dimmer = nullptr;
    VIPGiftPanelControl* panel = nullptr;
};

TEST_F(VipGiftPanelTest, CollectingPaysOnceAndTheClosedPanelIsReadyForTomorrow) {
    Show();
    StepSeconds(0.5f);
    panel->OnCollectButtonPressed();
    // The second press comes with no time between and must add nothing; a double payment would
    // leave 500 and two credits.
    panel->OnCollectButtonPressed();
    EXPECT_EQ(Cash(), 250);
    EXPECT_THAT(wallets.credits, testing::ElementsAre(250));
    EXPECT_THAT(analytics.events, testing::ElementsAre("soft_currency vip_gift vip_daily_reward 250"));
    EXPECT_THAT(haptics.impacts, testing::ElementsAre(ImpactType::Medium));

    // The bills fly, the card stays a moment and then goes with the dimmer.
    StepSeconds(1.4f);
    // Closing is bracketed: still open 1.4 seconds after collecting, gone by 1.9.
    EXPECT_TRUE(root->ActiveSelf());
    panel->OnCollectButtonPressed();
    EXPECT_EQ(Cash(), 250) << "still closing";
    StepSeconds(0.5f);
    EXPECT_FALSE(root->ActiveSelf());
    // If the collected mark outlived the closing, the next showing would refuse to pay.
    EXPECT_FALSE(panel->IsCollected());
    // The dimmer faded out with the card, so without this reset the next showing would have no
    // dimming.
    EXPECT_FLOAT_EQ(dimmer->color.a, VIPGiftPanelControl::ImageAlpha);

    // Shown again, it pays again.
    Show();
    StepSeconds(0.5f);
    panel->OnCollectButtonPressed();
    EXPECT_EQ(Cash(), 500);
}

TEST_F(VipGiftPanelTest, TheBackKeyCollectsOnlyOnceTheCardIsIn) {
    Show();
    // A press during the card's entry pays nothing, so the key cannot collect a gift the player
    // has not yet seen.
    backKey->Invoke();
    EXPECT_EQ(Cash(), 0) << "the card is still coming in";
    StepSeconds(0.5f);
    // Full card scale shows that the entry is over, which is when the key begins to count.
    EXPECT_FLOAT_EQ(panel->Panel->LocalScale().x, VIPGiftPanelControl::CardScale);
    backKey->Invoke();
    EXPECT_EQ(Cash(), 250);
    StepSeconds(2);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(backKey->Count(), 0) << "a hidden panel does not listen";
}

}  // namespace
