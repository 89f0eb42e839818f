/*
 * Covers how configs get from JSON assets into a ConfigProvider and how they are found there:
 * searchable ones by id, singletons by their class. Most tests write a collection file into a
 * temporary folder, run Initialize and then query the provider; others run the start-up task that
 * does the same from a list entry, or exercise CompositeConfig alone. The last test loads the
 * assets that stand beside the test program. Classes have to be registered and the collection
 * written before Initialize, because the JSON names its classes as text.
 */
#include "services/configs/config_provider.h"

#include "engine/assets/addressables.h"
#include "engine/assets/resources.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type_registry.h"
#include "services/assets/asset_manager.h"
#include "services/audio/audio_config.h"
#include "services/configs/composite_parts.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_json_converter.h"
#include "services/configs/initialize_configs_task.h"
#include "services/configs/register_config_types.h"
#include "services/configs/type_mappings.h"
#include "services/online-tables/online_config_settings.h"
#include "services/online-tables/table_experiment.h"
#include "services/register_types.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using namespace Velmora::Configs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Currency : Config, ISearchableConfig {
    int Price = 0;
    BOOST_DESCRIBE_CLASS(Currency, (Config, ISearchableConfig), (Price), (), ())
};
// Derives from a searchable config to show that a lookup by class does not take in derived ones.
struct SpecialCurrency : Currency {
    BOOST_DESCRIBE_CLASS(SpecialCurrency, (Currency), (), (), ())
};
struct Tuning : TypedConfig {
    float Speed = 0;
    BOOST_DESCRIBE_CLASS(Tuning, (TypedConfig), (Speed), (), ())
};
/// Implements neither marker, so it cannot be found.
struct Hidden : Config {
    BOOST_DESCRIBE_CLASS(Hidden, (Config), (), (), ())
};
/// A record that links to a config, as saved data does.
struct Held : Config, ISearchableConfig {
    // Stored in the JSON as the id of the currency and resolved while the collection is being
    // read.
    Currency* Paid = nullptr;
    BOOST_DESCRIBE_CLASS(Held, (Config, ISearchableConfig), (Paid), (), ())
};

constexpr std::string_view CoinId = "0b4f1d9e-2c1a-4a0e-9a3e-5c8d7f6e1a01";
constexpr std::string_view GemId = "0b4f1d9e-2c1a-4a0e-9a3e-5c8d7f6e1a02";

class ConfigProviderTest : public EngineTest {
protected:
    void SetUp() override {
        Services::RegisterConfigTypes();
        TypeRegistry::Add<Currency>("Test.Currency");
        TypeRegistry::Add<SpecialCurrency>("Test.SpecialCurrency");
        TypeRegistry::Add<Tuning>("Test.Tuning");
        TypeRegistry::Add<Hidden>("Test.Hidden");
        TypeRegistry::Add<Held>("Test.Held");
        Resources::Current().SetRoot(folder.Path());
        // Maps the address "ConfigCollection" to the file that Collection writes. A test must call
        // Collection before Initialize, as SetUp leaves that file absent.
        folder.Write("catalog.json", R"({"ConfigCollection": "configs/ConfigCollection"})");
        Engine::Services().Bind<AssetManager>();
        Engine::Services().Bind<ConfigProvider>();
        provider = &Engine::Services().Resolve<ConfigProvider>();
    }

    // The text goes between the array brackets as it stands, so callers put the commas between
    // entries themselves.
    void Collection(std::string_view configs) {
        folder.Write("configs/ConfigCollection.json", fmt::format(R"({{"Configs": [{}]}})", configs));
    }
    // The last argument follows the Id object directly and must bring its own leading comma.
    // Entry("Test.Tuning", "", R"(, "Speed": 2.5)") gives {"$type": "Test.Tuning", "Id": {"Value":
    // ""}, "Speed": 2.5}.
    static std::string Entry(std::string_view type, std::string_view id, std::string_view more = "") {
        return fmt::format(R"({{"$type": "{}", "Id": {{"Value": "{}"}}{}}})", type, id, more);
    }

    TemporaryFolder folder;
    ConfigProvider* provider = nullptr;
};

TEST_F(ConfigProviderTest, FindsSearchableConfigsByIdAndSingletonsByExactClass) {
    // Held comes last because its link names the coin by id, and the coin is listed before it.
    Collection(Entry("Test.Currency", CoinId, R"(, "Price": 5)") + "," + Entry("Test.Tuning", "", R"(, "Speed": 2.5)") +
               "," + Entry("Test.Hidden", "0b4f1d9e-2c1a-4a0e-9a3e-5c8d7f6e1a09") + "," +
               Entry("Test.SpecialCurrency", GemId) + "," +
               Entry("Test.Held", "", fmt::format(R"(, "Paid": "{}")", CoinId)));
    Await(provider->Initialize());

    auto* coin = provider->Get<Currency>(CoinId);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Price, 5);
    EXPECT_FLOAT_EQ(provider->Get<Tuning>().Speed, 2.5f);
    // A link between configs of one collection is the very config listed before it.
    EXPECT_EQ(provider->GetAll<Held>().front()->Paid, coin);
    // Currency, SpecialCurrency and Held are counted. Tuning is a singleton and Hidden has no
    // marker, so neither appears, and Hidden's id finds nothing on the next line.
    EXPECT_EQ(provider->GetAll().size(), 3u);
    EXPECT_EQ(provider->TryGet("0b4f1d9e-2c1a-4a0e-9a3e-5c8d7f6e1a09"), nullptr);

    // By class, only the exact class counts.
    EXPECT_THAT(provider->GetAll<Currency>(), ElementsAre(coin));
    EXPECT_EQ(provider->GetAll<SpecialCurrency>().size(), 1u);
    // Config and TypedConfig are bases of the loaded entries, yet nothing is filed under them. For
    // such a class TryGet returns null where Get throws.
    EXPECT_THAT(provider->GetAll<Config>(), IsEmpty());
    EXPECT_EQ(provider->TryGet<TypedConfig>(), nullptr);
    EXPECT_THROW(provider->Get<TypedConfig>(), KeyNotFoundException);

    // Ids: empty ones find nothing, unknown ones are an error for Get only, other classes a cast error.
    EXPECT_EQ(provider->Get(""), nullptr);
    EXPECT_EQ(provider->TryGet(""), nullptr);
    EXPECT_THROW(provider->Get("nope"), KeyNotFoundException);
    EXPECT_EQ(provider->TryGet("nope"), nullptr);
    EXPECT_THROW(provider->Get<Tuning>(CoinId), InvalidCastException);
}

TEST_F(ConfigProviderTest, SearchableConfigWithoutIdIsIndexedUnderAGuidItKeeps) {
    Collection(Entry("Test.Currency", ""));
    Await(provider->Initialize());
    auto all = provider->GetAll<Currency>();
    ASSERT_EQ(all.size(), 1u);
    const std::string id = all.front()->IdText();
    // A GUID in text form has 32 hex digits and 4 hyphens, 36 characters in all. The id is read
    // back from the config itself, so the provider must have stored it there.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(provider->Get(id), all.front());
}

TEST_F(ConfigProviderTest, DuplicatesFailStartUpAndKeepWhatCameBefore) {
    // The first round repeats an id, the second repeats a singleton class. Both put the offending
    // entry third, so the first two are already indexed when it fails.
    for (const std::string& second : {Entry("Test.Currency", CoinId), Entry("Test.Tuning", "")}) {
        SCOPED_TRACE(second);
        // Lets go of the collection loaded in the previous round, which could otherwise be served
        // again in place of the newly written file.
        Engine::Services().Resolve<AssetManager>().ReleaseGroup("Configs");
        Collection(Entry("Test.Currency", CoinId) + "," + Entry("Test.Tuning", "") + "," + second);
        // A provider of its own for each round, injected by hand because the container did not
        // create it. Nothing indexed in one round can then cause a duplicate in the next.
        ConfigProvider fresh;
        Engine::Services().Inject(fresh);
        auto run = fresh.Initialize();
        // Only waits for the end; the failure is taken from Result on the next line.
        StepUntil([&] { return run.IsCompleted(); });
        EXPECT_THROW(run.Result(), DuplicateKeyException);
        // Counts the currency alone, since the singleton is found by class and is not part of this
        // list.
        EXPECT_EQ(fresh.GetAll().size(), 1u);
        EXPECT_NE(fresh.TryGet(CoinId), nullptr);
        EXPECT_NE(fresh.TryGet<Tuning>(), nullptr);
    }
}

TEST_F(ConfigProviderTest, AnEntryOfAClassOutsideConfigsIsLoggedAndLeftOut) {
    Collection(R"({"$type": "Velmora.Configs.TypeMappings"},)" + Entry("Test.Currency", CoinId));
    Await(provider->Initialize());
    // Unlike a duplicate, a foreign class costs only its own entry: loading goes on and the
    // currency after it is indexed.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is not a Velmora.Configs.Config")));
    EXPECT_NE(provider->TryGet(CoinId), nullptr);
}

TEST_F(ConfigProviderTest, TheStartUpEntryBindsTheClassesItListsAndLoadsTheConfigs) {
    Collection(Entry("Test.Currency", CoinId));
    // The outer object needs no "$type" because its class is passed as the declared type; the
    // nested ones name theirs.
    auto made = JsonSerializer().Create(JsonValue::parse(R"({
        "TypeMappings": {"$type": "Velmora.Configs.TypeMappings"},
        "JsonConverters": [{"$type": "Velmora.Configs.RuntimeConfigJsonConverter"}]
    })"),
                                        TypeOf<InitializeConfigsTask>());
    auto& task = dynamic_cast<InitializeConfigsTask&>(*made);
    EXPECT_EQ(task.Name(), "Initialize configs");
    // A separate container shows that the task puts its bindings where it was injected from. The
    // order matters: Inject first, then Bind to add the services, then Execute to load through
    // them.
    Container container;
    container.Bind<AssetManager>();
    container.Inject(task);
    task.Bind();
    Await(task.Execute());
    EXPECT_NE(container.Resolve<ConfigProvider>().TryGet(CoinId), nullptr);
    EXPECT_NE(container.TryResolve<ITypeMappings>(), nullptr);
    auto converters = container.ResolveAll<ExtendedJsonConverter>();
    ASSERT_EQ(converters.size(), 1u);
    EXPECT_NE(dynamic_cast<RuntimeConfigJsonConverter*>(converters.front()), nullptr);
}

TEST(CompositeConfig, AnswersFromItsOwnPartsThenItsParents) {
    auto icon = std::make_shared<Icon>();
    icon->Value = "icons/coin";
    auto text = std::make_shared<String>();
    text->Value = "Coins";
    CompositeConfig parent({text});
    CompositeConfig child({icon});
    // The parent is linked by address, so it is declared first and outlives the child.
    child.SetParent(&parent);

    EXPECT_EQ(child.Get<Icon>(), icon.get());
    EXPECT_EQ(child.Get<String>(), text.get());
    EXPECT_FALSE(child.Has<Bool>());
    // A part that is missing from the whole chain comes back as null, and ValueOf turns that into
    // false.
    EXPECT_FALSE(ValueOf(child.Get<Bool>()));
    // Exact classes: an IntValue is not an Int.
    child.Add(std::make_shared<IntValue>());
    EXPECT_FALSE(child.Has<Int>());

    auto other = std::make_shared<Icon>();
    // Replaces the icon for lookups only. The parts list keeps its single original entry, although
    // an IntValue and a second Icon have been added since.
    child.Add(other);
    EXPECT_EQ(child.Get<Icon>(), other.get());
    EXPECT_EQ(child.parts.size(), 1u);
    EXPECT_EQ(child.parts.front(), icon);

    CompositeConfig twice;
    // Fills the list directly, past Add, as loading would. OnAfterDeserialize builds the lookup
    // and, unlike Add, refuses a second part of the same class; after the throw no Icon can be
    // found.
    twice.parts = {icon, other};
    EXPECT_THROW(twice.OnAfterDeserialize(), DuplicateKeyException);
    EXPECT_FALSE(twice.Has<Icon>());
}

}  // namespace

namespace {

TEST(AuthoredConfigs, LoadWithFixedIdsAndTheAudioGroupsUnderTheVolumeSettings) {
    // Declared before the engine, so it is already listening when the engine starts and still
    // there when it goes down.
    LogCapture log;
    Engine engine;
    Services::RegisterTypes();
    // Finds the assets beside the running executable through /proc, so the working directory does
    // not matter.
    Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    Engine::Services().Bind<AssetManager>();
    Engine::Services().Bind<ConfigProvider>();
    auto& provider = Engine::Services().Resolve<ConfigProvider>();
    auto start = provider.Initialize();
    // Gives loading at most 60 frames, one second of engine time, so a load that never finishes
    // cannot hang the test. Result then rethrows a failed load.
    for (int frame = 0; frame < 60 && !start.IsCompleted(); frame++) engine.RunFrame(1.0 / 60);
    start.Result();
    // The saves' configs are classes of a folder this program does not link; its own tests load them.
    auto errors = log.TakeErrors();
    // Drops only errors about unregistered classes with these three prefixes; anything else left
    // in the log fails the test.
    std::erase_if(errors, [](const std::string& error) {
        return error.find("no class is registered as 'Velmora.Auth.") != error.npos ||
               error.find("no class is registered as 'Velmora.SaveProgress.") != error.npos ||
               error.find("no class is registered as 'Scripts.Scenes.") != error.npos;
    });
    EXPECT_THAT(errors, IsEmpty());

    auto& audio = provider.Get<Game::Audio::AudioConfig>();
    // Links to configs are stored as ids, so a changed id in the asset would break them; the exact
    // value is pinned for that reason.
    EXPECT_EQ(audio.IdText(), "3f6b2c1e-8d4a-4f0b-9c2e-5a7d1e9b4c01");
    EXPECT_EQ(*audio.GetMixerParameter(Game::Audio::AudioTrackGroup::Music), "MusicVolume");
    EXPECT_EQ(*audio.GetMixerParameter(Game::Audio::AudioTrackGroup::Sfx), "SfxVolume");
    EXPECT_NE(provider.TryGet<TableExperiment>(), nullptr);
    EXPECT_NE(provider.TryGet<OnlineConfigSettings>(), nullptr);
}

}  // namespace
