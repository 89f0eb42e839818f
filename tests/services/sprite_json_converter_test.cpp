/*
 * Checks how links to pictures are saved in JSON: as ids from a sprite dictionary, and back to the
 * registered sprite objects. The converter finds the dictionary through the config provider, so a
 * test must call Index before it serializes. Writing goes from sprite to id through the
 * dictionary's inverse table, and reading goes from id to sprite.
 */
#include "services/configs/sprite_json_converter.h"

#include "engine/core/exceptions.h"
#include "engine/json/json_serializer.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/configs/sprite_dictionary.h"
#include "support/engine_test.h"

using namespace Velmora::Configs;

namespace {

struct Badge {
    // A plain link, as the sprite belongs to the registry.
    Sprite* Icon = nullptr;
    BOOST_DESCRIBE_CLASS(Badge, (), (Icon), (), ())
};

SharedTexture Pixel() {
    return std::make_shared<Texture>(Image(1, 1));
}

class SpriteJsonConverterTest : public EngineTest {
protected:
    void SetUp() override {
        TypeRegistry::Add<Sprite>();
        TypeRegistry::Add<SpriteDictionary>("Test.SpriteDictionary");
        taxi = Sprites::Register("taxi", Pixel());
        bus = Sprites::Register("bus", Pixel());
        // Set before anything is indexed, so the converter has to look for the dictionary when it
        // converts and not here.
        converter.SetProvider(&provider);
    }
    // The registry is static, so names left in it would reach the next test.
    void TearDown() override { Sprites::Clear(); }

    void Index(bool withDictionary) {
        auto collection = std::make_shared<ConfigCollection>();
        if (withDictionary) {
            auto dictionary = std::make_unique<SpriteDictionary>();
            // "car-gone" is a known id whose picture was not registered, which is a different case
            // from an unknown id.
            dictionary->SpriteById = {{"car-taxi", "taxi"}, {"car-gone", "never-registered"}};
            // Fills the inverse table that writing needs, before the dictionary is given away.
            dictionary->Rebuild();
            collection->Configs.push_back(std::move(dictionary));
        }
        provider.Index(collection);
    }

    ConfigProvider provider;
    SpriteJsonConverter converter;
    Sprite* taxi = nullptr;
    Sprite* bus = nullptr;
};

TEST_F(SpriteJsonConverterTest, StoresPicturesAsDictionaryIdsAndReadsBackTheRegisteredOnes) {
    Index(true);
    JsonConverters converters({&converter});
    JsonSerializer serializer(converters.Options());
    EXPECT_EQ(serializer.Write(Badge{taxi}), R"({"Icon":"car-taxi"})");
    EXPECT_EQ(serializer.Read<Badge>(R"({"Icon":"car-taxi"})").Icon, taxi);
    // Registering the name again keeps the very object that links point at.
    EXPECT_EQ(Sprites::Register("taxi", Pixel()), taxi);

    // Not in the table: written as null, and null, unknown ids, other values and ids of pictures never made read as
    // none.
    EXPECT_EQ(serializer.Write(Badge{bus}), R"({"Icon":null})");
    for (const char* text : {R"({"Icon":null})", R"({"Icon":"car-bus"})", R"({"Icon":4})", R"({"Icon":"car-gone"})"})
        EXPECT_EQ(serializer.Read<Badge>(text).Icon, nullptr) << text;
}

TEST_F(SpriteJsonConverterTest, WithoutADictionaryLinksFail) {
    // The collection is empty but still indexed, so the failure comes from the absent dictionary
    // and not from an absent provider.
    Index(false);
    JsonConverters converters({&converter});
    JsonSerializer serializer(converters.Options());
    EXPECT_THROW(serializer.Write(Badge{taxi}), KeyNotFoundException);
    EXPECT_ANY_THROW(serializer.Read<Badge>(R"({"Icon":"car-taxi"})"));
}

TEST_F(SpriteJsonConverterTest, TheDictionaryReadsFromItsAssetAndRebuildsItsInverse) {
    auto dictionary = JsonSerializer().Read<SpriteDictionary>(
        R"({"SpriteById": {"a": "taxi", "b": "bus"}, "IdBySprite": {"taxi": "a"}})");
    EXPECT_EQ(dictionary.SpriteOf("b"), bus);
    // The inverse is taken from the asset as it stands, and it lists just the taxi. The bus has an
    // id in the forward table but none in the inverse until Rebuild derives it.
    EXPECT_EQ(dictionary.IdOf(*bus), nullptr);
    dictionary.Rebuild();
    ASSERT_NE(dictionary.IdOf(*bus), nullptr);
    EXPECT_EQ(*dictionary.IdOf(*bus), "b");
}

}  // namespace
