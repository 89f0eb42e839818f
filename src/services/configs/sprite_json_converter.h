#pragma once

#include "services/configs/extended_json_converter.h"

namespace Velmora::Configs {

class IConfigProvider;

/// Stores a picture as its id in the `SpriteDictionary` singleton and reads it back from it: a picture missing from
/// the table is stored as null, and an id missing from it reads as null. Without a `SpriteDictionary` in the
/// collection every link fails with `KeyNotFoundException`.
class SpriteJsonConverter final : public ExtendedJsonConverter {
public:
    void Inject(Injector& inject) override;

    bool Accepts(const Type& declared) const override;
    std::optional<std::string> IdOf(const Object& target) const override;
    Object* Find(std::string_view id, const Type& declared) const override;

    /// For use without the container.
    void SetProvider(IConfigProvider* provider) { _configProvider = provider; }

    BOOST_DESCRIBE_CLASS(SpriteJsonConverter, (ExtendedJsonConverter), (), (), ())

private:
    IConfigProvider* _configProvider = nullptr;
};

}  // namespace Velmora::Configs
