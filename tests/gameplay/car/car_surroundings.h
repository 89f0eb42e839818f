/*
 * Supplies minimal services for the player car: configs, VIP state, a wallet and skins, each with
 * fixed answers or a plain public field that a test can set. They are bound into a container, from
 * which the car's code resolves them by interface, while the test keeps typed pointers to the same
 * objects. A value set through such a pointer is therefore what the car reads next.
 */
#pragma once

// The services and scene controllers the player car reaches, as the car's tests stand them in.

#include <memory>
#include <string>
#include <utility>

#include "collection/skins/character_skins_manager.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "features/vip/vip_manager.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/car/car_config.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/level_manager.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet_manager.h"
#include "services/configs/config_provider.h"
#include "support/quiet_skins.h"

using Velmora::Configs::Config;

// Any non-empty id yields the same currency config, so a test need not know which id the code asks
// for; an empty id yields null.
class FakeConfigs final : public Object, public Velmora::Configs::IConfigProvider {
public:
    Config* Get(std::string_view uid) override { return uid.empty() ? nullptr : &cash; }
    Config* TryGet(std::string_view uid) override { return Get(uid); }
    // Types are compared by the address of their descriptor. Only CarConfig has a singleton here;
    // other types get null.
    Config* TryGetSingleton(const Type& type) override { return &type == &TypeOf<CarConfig>() ? &car : nullptr; }
    std::vector<Config*> GetAll(const Type&) override { return {}; }
    std::vector<Config*> GetAll() override { return {}; }

    CarConfig car;
    Velmora::Currency::CurrencyConfig cash;
};

// Setting the flag does not raise the change action; a test that needs listeners to react must
// raise it as well.
class FakeVip final : public Object, public Velmora::Vip::IVipManager {
public:
    Velmora::DisposableActions::DisposableAction<bool>& VipChangeActiveAction() override { return changed; }
    bool IndicatorVIP() const override { return false; }
    void SetIndicatorVIP(bool) override {}
    std::int64_t VipGiftLastTimeBinary() const override { return 0; }
    void SetVipGiftLastTimeBinary(std::int64_t) override {}
    bool IsVipActive() const override { return active; }

    bool active = false;
    Velmora::DisposableActions::DisposableAction<bool> changed;
};

// Keeps one total for all currencies. Earned and current amounts are the same number because
// nothing can be spent: set to 10 and increased by 5, both read 15.
class FakeWallet final : public Object, public Velmora::Currency::IWalletManager {
public:
    using CurrencyConfig = Velmora::Currency::CurrencyConfig;
    using PlacementPtr = Velmora::Analytics::PlacementPtr;
    // Throws so that a test fails visibly if the code starts to use wallet objects directly.
    Velmora::Currency::Wallet& GetWallet(std::string_view) override { throw InvalidOperationException("unused"); }
    std::int64_t GetCurrentAmount(const CurrencyConfig&) override { return total; }
    std::int64_t GetEarnedAmount(const CurrencyConfig&) override { return total; }
    std::int64_t GetSpentAmount(const CurrencyConfig&) override { return 0; }
    void SetCurrencyAmount(const CurrencyConfig&, std::int64_t amount, const PlacementPtr&) override { total = amount; }
    void IncreaseCurrencyAmount(const CurrencyConfig&, std::int64_t amount, const PlacementPtr&) override {
        total += amount;
    }
    // Refuses whatever the total is, so a purchase cannot succeed with this wallet.
    bool TryReduceCurrencyAmount(const CurrencyConfig&, std::int64_t, const PlacementPtr&) override { return false; }
    bool IsEnoughCurrency(const CurrencyConfig&, std::int64_t) override { return false; }
    bool IsEnoughCurrency(const Velmora::Currency::CurrencyAmount&) override { return false; }

    std::int64_t total = 0;
};

// Treats each skin as unlocked and stores a selection without checking it, so tests can pick any
// group and id.
class FakeSkins final : public QuietSkins {
public:
    bool IsUnlocked(const std::string&, int) const override { return true; }
    std::pair<std::string, int> GetSelected() const override { return selected; }
    void SetSelected(const std::string& group, int id) override { selected = {group, id}; }

    std::pair<std::string, int> selected{"CashChar", 0};
};

/// The services the player car reads, bound as stand-ins.
struct CarServices {
    // The instances are shared with the container and the pointers kept here do not own them, so
    // they must not be used once the container has let go of its services.
    explicit CarServices(Container& services) {
        configs = &services.BindInstance(std::make_shared<FakeConfigs>());
        vip = &services.BindInstance(std::make_shared<FakeVip>());
        wallet = &services.BindInstance(std::make_shared<FakeWallet>());
        skins = &services.BindInstance(std::make_shared<FakeSkins>());
    }

    FakeConfigs* configs;
    FakeVip* vip;
    FakeWallet* wallet;
    FakeSkins* skins;
};
