/*
 * Converts sprite links to ids and back through the dictionary singleton held by the config
 * provider. The dictionary is fetched anew for each link, so the converter can be injected before
 * the configs are indexed, but links work only afterwards.
 */
#include "services/configs/sprite_json_converter.h"

#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "services/configs/config_provider.h"
#include "services/configs/sprite_dictionary.h"

namespace Velmora::Configs {

namespace {

SpriteDictionary& Dictionary(IConfigProvider* provider) {
    if (!provider) throw InvalidOperationException("the sprite converter has no config provider");
    return provider->Get<SpriteDictionary>();
}

}  // namespace

void SpriteJsonConverter::Inject(Injector& inject) {
    inject(_configProvider);
}

bool SpriteJsonConverter::Accepts(const Type& declared) const {
    return declared.IsA(TypeOf<Sprite>());
}

std::optional<std::string> SpriteJsonConverter::IdOf(const Object& target) const {
    const auto* sprite = dynamic_cast<const Sprite*>(&target);
    if (!sprite) return std::nullopt;
    const std::string* id = Dictionary(_configProvider).IdOf(*sprite);
    // A sprite outside the table is not an error here; it just has no id.
    if (!id) return std::nullopt;
    return *id;
}

Object* SpriteJsonConverter::Find(std::string_view id, const Type&) const {
    return Dictionary(_configProvider).SpriteOf(id);
}

}  // namespace Velmora::Configs
