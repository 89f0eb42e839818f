/*
 * Checks how the asset manager serves components out of registered templates, next to plain JSON
 * documents. A template is loaded once per group; requests for a component, or for the template
 * itself, are answered from that load and its one specimen object. Releasing the groups drops the
 * handles, after which the asset can no longer be fetched.
 */
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "services/assets/asset_manager.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using testing::HasSubstr;

namespace {

struct Meter : Component {
    int fare = 0;
};
// The taxi template has no Horn, which makes this the component that is asked for in vain.
struct Horn : Component {};

class AssetManagerTemplateTest : public EngineTest {
protected:
    void SetUp() override {
        Resources::Current().SetRoot(folder.Path());
        folder.Write("sheets/balance.json", R"({"Name": "balance"})");
        // The function fills in the root object when the template is built; the fare of 12
        // identifies its Meter later.
        addressables.RegisterTemplate("Cars/Taxi",
                                      Template("Taxi", [](SceneObject& root) { root.Add<Meter>().fare = 12; }));
    }

    TemporaryFolder folder;
    AssetManager assets;
    Addressables& addressables = Addressables::Current();
};

TEST_F(AssetManagerTemplateTest, ComponentsAreAnsweredFromTheTemplatesSpecimenAndShareItsLoad) {
    auto first = assets.LoadAsset<Meter>("A", "Cars/Taxi");
    auto second = assets.LoadAsset<Meter>("A", "Cars/Taxi");
    // No frame has run since the two requests, so there is nothing to fetch yet.
    EXPECT_THROW(assets.GetAsset<Meter>("Cars/Taxi"), KeyNotFoundException);
    auto meter = Await(first);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->fare, 12);
    EXPECT_EQ(Await(second), meter);
    // A class the specimen has no component of is none, from the same load.
    EXPECT_EQ(Await(assets.LoadAsset<Horn>("A", "Cars/Taxi")), nullptr);
    EXPECT_EQ(assets.GetAsset<Meter>("Cars/Taxi"), meter);
    // The template itself comes from the same load too, and its specimen is the one the component lives on.
    auto taxi = Await(assets.LoadAsset<TemplateAsset>("A", "Cars/Taxi"));
    ASSERT_NE(taxi, nullptr);
    EXPECT_EQ(taxi->Source.Name(), "Taxi");
    // Same address, not just same values: the component handed out is the one on the inspected
    // specimen.
    EXPECT_EQ(taxi->Source.Inspect().Get<Meter>().Get(), meter.get());
    // Four requests in group A, two for Meter, one for Horn and one for the template, cost a
    // single load.
    EXPECT_EQ(addressables.LoadCount(), 1);

    // Another group loads it again; releasing both forgets it.
    EXPECT_EQ(Await(assets.LoadAsset<Meter>("B", "Cars/Taxi")), meter);
    // Group B adds a load and a handle of its own, yet receives the same Meter, because the
    // specimen belongs to the template and not to the load.
    EXPECT_EQ(addressables.LoadCount(), 2);
    EXPECT_EQ(assets.HandleCount("Cars/Taxi"), 2);
    assets.ReleaseGroup("A");
    // The handle of group B keeps the asset available after A has gone.
    EXPECT_EQ(assets.GetAsset<Meter>("Cars/Taxi"), meter);
    assets.ReleaseGroup("B");
    EXPECT_THROW(assets.GetAsset<Meter>("Cars/Taxi"), KeyNotFoundException);
}

TEST_F(AssetManagerTemplateTest, TemplatesAndDocumentsAreNotMistakenForEachOther) {
    // A JSON document can never hold a component, so this throws, whereas a template that lacks
    // the component gives null.
    EXPECT_THROW(Await(assets.LoadAsset<Meter>("A", "sheets/balance")), InvalidCastException);
    // Plain Object names neither a component nor TemplateAsset, so it does not match a template
    // address.
    EXPECT_THROW(Await(assets.LoadAsset<Object>("A", "Cars/Taxi")), InvalidCastException);
    EXPECT_THROW(Await(assets.LoadAsset<TemplateAsset>("A", "sheets/balance")), InvalidCastException);
    try {
        Await(assets.LoadAsset<Meter>("A", "Cars/Bus"));
        ADD_FAILURE() << "an unknown address loaded";
    } catch (const ArgumentException& error) {
        EXPECT_THAT(error.what(), HasSubstr("Asset with key 'Cars/Bus' not found"));
    }
    // An empty template is refused when it is registered, before anything can try to load it.
    EXPECT_THROW(addressables.RegisterTemplate("Cars/None", Template()), ArgumentException);
}

}  // namespace
