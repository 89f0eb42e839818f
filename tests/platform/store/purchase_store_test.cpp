/*
 * Plays out purchases against LocalPurchaseStore, with the buyer's answer set beforehand in the
 * platform settings. The answer reaches a callback in a later frame, while ownership is kept on
 * the device, where the next store finds it.
 */
#include <gtest/gtest.h>

#include "platform/store/purchase_store.h"
#include "support/engine_test.h"
#include "support/test_device.h"

namespace {

PlatformSettings Answering(PurchaseAnswer answer, bool vip = false) {
    PlatformSettings settings;
    settings.purchase = answer;
    settings.vip = vip;
    return settings;
}

class LocalPurchaseStoreTest : public EngineTest {};

}  // namespace

TEST_F(LocalPurchaseStoreTest, SellsAsTheDeviceSaysAndKeepsOnlyWhatWasBought) {
    struct Case {
        PurchaseAnswer answer;
        const char* outcome;
        bool bought;
    };
    for (const Case& each :
         {Case{PurchaseAnswer::Buy, "bought", true}, Case{PurchaseAnswer::Cancel, "cancelled", false},
          Case{PurchaseAnswer::Fail, "failed", false}}) {
        // A fresh device for each case, so that nothing bought in one is owned in the next.
        TestDevice device(Answering(each.answer));
        // An optional tells "no answer yet" from the answer false: after a cancelled purchase it
        // must hold false, not be empty.
        std::optional<bool> answer;
        {
            LocalPurchaseStore store;
            EXPECT_FALSE(store.Owns(PurchaseStore::VipSubscription));
            store.Purchase(PurchaseStore::VipSubscription, [&](bool bought) { answer = bought; });
            // The store's dialog answers in a later frame, never inside the call.
            EXPECT_FALSE(answer);
            Step();
            EXPECT_EQ(answer, each.bought) << each.outcome;
            EXPECT_EQ(store.Owns(PurchaseStore::VipSubscription), each.bought) << each.outcome;
        }
        // What was bought outlives the run; the next run's store still knows it.
        EXPECT_EQ(LocalPurchaseStore().Owns(PurchaseStore::VipSubscription), each.bought) << each.outcome;
        // A cancelled or failed purchase is recorded too, once, with its outcome.
        std::vector<JsonValue> calls = device.Outbox(LocalPurchaseStore::Service);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0]["call"], "purchase");
        EXPECT_EQ(calls[0]["product"], "vip_subscription");
        EXPECT_EQ(calls[0]["outcome"], each.outcome);
    }
}

TEST_F(LocalPurchaseStoreTest, AHeldSubscriptionOrADamagedRecordNeedsNoPurchase) {
    {
        // With the answer set to Cancel, ownership can come only from the vip setting, and that
        // covers no other product.
        TestDevice device(Answering(PurchaseAnswer::Cancel, true));
        EXPECT_TRUE(LocalPurchaseStore().Owns(PurchaseStore::VipSubscription));
        EXPECT_FALSE(LocalPurchaseStore().Owns("other"));
    }
    TestDevice device(Answering(PurchaseAnswer::Buy));
    // The list is cut off before it closes. The file must be in place before the store is made.
    device.folder.Write(LocalPurchaseStore::FileName, "{\"owned\": [3");
    LocalPurchaseStore store;
    EXPECT_FALSE(store.Owns(PurchaseStore::VipSubscription));
    // A store that died before its answer drops it.
    bool answered = false;
    {
        LocalPurchaseStore gone;
        // The callback refers to a local of the test and the store is destroyed before the next
        // frame, so the Step below would reveal a late answer.
        gone.Purchase(PurchaseStore::VipSubscription, [&](bool) { answered = true; });
    }
    Step();
    EXPECT_FALSE(answered);
    std::vector<std::string> errors = log.TakeErrors();
    // Two stores met the damaged record, "store" and "gone", and two errors are expected.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("purchases.json' cannot be read"), std::string::npos);
}
