/*
 * Keeps the installed store in one process-wide slot and implements a local store whose answers
 * come from the settings. Construction loads the owned products into a shared state, which
 * ownership checks then read from memory. A purchase fixes its outcome and records it at once, but
 * the state changes and the caller hears of it only in a task posted to the main thread.
 */
#include "platform/store/purchase_store.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/async/main_thread.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/device/outbox.h"
#include "engine/device/platform_settings.h"
#include "engine/json/json_value.h"

namespace {

std::unique_ptr<IPurchaseStore>& Installed() {
    static std::unique_ptr<IPurchaseStore> store;
    return store;
}

}  // namespace

IPurchaseStore* PurchaseStore::Current() {
    return Installed().get();
}

void PurchaseStore::Install(std::unique_ptr<IPurchaseStore> store) {
    Installed() = std::move(store);
}

struct LocalPurchaseStore::State {
    std::filesystem::path file;
    std::vector<std::string> owned;

    // Expects an empty list, since it appends; a missing file leaves the list as it is.
    void Read() {
        const std::optional<std::string> text = Device::Files().TryRead(file);
        if (!text) return;
        try {
            const JsonValue json = JsonValue::parse(*text);
            for (const JsonValue& product : json.at("owned")) owned.push_back(product.get<std::string>());
        } catch (const std::exception& error) {
            // The store's own record of what was sold: without it the player holds only what platform.json says.
            Log::Error("'{}' cannot be read, so the store knows of no purchase: {}", file.string(), error.what());
            // Entries ahead of a bad one are already in the list when it throws, so clearing makes
            // the load all or nothing.
            owned.clear();
        }
    }

    // The product joins the list before the write, so if the write fails it still counts as owned
    // until the program ends. A product already held causes no write.
    void Keep(const std::string& product) {
        if (std::find(owned.begin(), owned.end(), product) != owned.end()) return;
        owned.push_back(product);
        JsonValue list = JsonValue::array();
        for (const std::string& each : owned) list.push_back(each);
        try {
            Device::Files().WriteAtomically(file, JsonValue{{"owned", list}}.dump(2) + "\n");
        } catch (...) {
            Log::Exception();
        }
    }
};

LocalPurchaseStore::LocalPurchaseStore() : _state(std::make_shared<State>()) {
    _state->file = Device::Application().DataFolder() / FileName;
    _state->Read();
}

LocalPurchaseStore::~LocalPurchaseStore() = default;

bool LocalPurchaseStore::Owns(std::string_view product) const {
    // The setting alone is enough here, and it is never copied into the saved list.
    if (product == PurchaseStore::VipSubscription && Device::Settings().vip) return true;
    return std::find(_state->owned.begin(), _state->owned.end(), product) != _state->owned.end();
}

void LocalPurchaseStore::Purchase(std::string_view product, Done done) {
    const PurchaseAnswer answer = Device::Settings().purchase;
    const char* outcome = answer == PurchaseAnswer::Buy      ? "bought"
                          : answer == PurchaseAnswer::Cancel ? "cancelled"
                                                             : "failed";
    Device::Outbox().Record(Service, JsonValue{{"call", "purchase"}, {"product", product}, {"outcome", outcome}});
    // The product is copied because the view may not outlive this call. The weak pointer means
    // that once the store is gone, nothing is saved and `done` is not called.
    MainThread::Post([weak = std::weak_ptr(_state), product = std::string(product),
                      bought = answer == PurchaseAnswer::Buy, done = std::move(done)] {
        auto state = weak.lock();
        if (!state) return;
        // Saved before the callback, so that a callback asking `Owns` already sees the purchase.
        if (bought) state->Keep(product);
        if (done) done(bought);
    });
}
