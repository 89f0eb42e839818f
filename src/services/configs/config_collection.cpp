/*
 * Builds a config collection from a JSON asset, one entry at a time and in list order. The link
 * resolver refers to the very collection that is being filled, so a link is found only when its
 * target was appended before it. An entry that yields no config still takes up a slot, which keeps
 * the positions of the entries after it.
 */
#include "services/configs/config_collection.h"

#include "engine/assets/asset.h"
#include "engine/core/log.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"

namespace Velmora::Configs {

namespace {

/// Links between the configs of one collection, resolved against those read so far.
class EarlierConfigs final : public JsonReferences {
public:
    explicit EarlierConfigs(const ConfigCollection& collection) : _collection(collection) {}

    std::optional<std::string> IdOf(const Object& target) const override {
        if (auto* config = dynamic_cast<const Config*>(&target)) return config->IdText();
        return std::nullopt;
    }
    Object* Find(std::string_view id, const Type&) const override {
        // Empty slots left by unreadable entries are skipped, so a link to such an entry ends in
        // the error below and a null.
        for (const auto& config : _collection.Configs)
            if (config && config->IdText() == id) return config.get();
        Log::Error("The config collection links to '{}' before listing it", id);
        return nullptr;
    }

private:
    const ConfigCollection& _collection;
};

}  // namespace

std::shared_ptr<ConfigCollection> ConfigCollection::FromAsset(const Asset& asset) {
    auto collection = std::make_shared<ConfigCollection>();
    EarlierConfigs references(*collection);
    JsonSerializer serializer(JsonOptions{.fileName = asset.Path(), .references = &references});
    if (const auto* flag = asset.FindMember("isAutoValid"); flag && flag->is_boolean())
        collection->isAutoValid = flag->get<bool>();
    const auto* configs = asset.FindMember("Configs");
    // An asset without the list gives an empty collection instead of an error.
    if (!configs) return collection;
    if (!configs->is_array()) asset.Fail("Configs", "expected a list");
    for (const auto& entry : *configs) {
        try {
            std::unique_ptr<Object> object = serializer.Create(entry, TypeOf<Config>());
            // A null or an object of another class fails this test and gets the empty slot below,
            // without a log line.
            if (dynamic_cast<Config*>(object.get())) {
                collection->Configs.emplace_back(static_cast<Config*>(object.release()));
                continue;
            }
        } catch (const Exception& error) {
            Log::Error("{}", error.what());
        }
        collection->Configs.emplace_back();
    }
    return collection;
}

}  // namespace Velmora::Configs
