/*
 * Checks that a tag manager finds components by the key of a tag rather than by the tag object,
 * and from what point on it does so. Tagged creates a tagged object, Step lets it initialize, and
 * Names lists the owners found; a component that initialized before the manager did is not among
 * them.
 */
#include <gmock/gmock.h>

#include "framework/lifetime_fixture.h"
#include "framework/tags/tag_manager.h"

using namespace lifetime_test;
using namespace Velmora::Tags;

namespace {

class TagsTest : public LifetimeTest {
protected:
    TagComponent& Tagged(const std::string& name, std::vector<std::shared_ptr<const TagConfig>> tags) {
        SceneObject& object = Scenes::NewObject(name);
        // The object stays inactive until the tags are set, so the component does not come alive
        // with an empty list.
        object.SetActive(false);
        auto& component = object.Add<TagComponent>();
        component.tags = std::move(tags);
        object.SetActive(true);
        return component;
    }
    std::vector<std::string> Names(const std::shared_ptr<const TagConfig>& tag) {
        std::vector<std::string> names;
        for (TagComponent* component : manager.GetObjectsWithTag(tag.get())) names.push_back(component->Owner().Name());
        return names;
    }

    TagManager manager;
};

}  // namespace

TEST_F(TagsTest, FindsInitializedComponentsByTheKeysOfTheirTags) {
    auto crossing = std::make_shared<TagConfig>("Crossing");
    auto sameName = std::make_shared<TagConfig>("Crossing");
    auto withId = std::make_shared<TagConfig>("Crossing", "0b9c3f7e-0000-4000-8000-000000000001");
    Tagged("early", {crossing});
    Step();
    Await(manager.Initialize());

    // A tag carried twice and a null entry must still give one result for this component.
    Tagged("twice", {crossing, crossing, nullptr});
    Tagged("by name", {sameName});
    // This tag shares the name but also has an id, and the two lookups after the step keep them
    // apart.
    Tagged("by id", {withId});
    EXPECT_THAT(Names(crossing), testing::IsEmpty()) << "found only once initialized";
    Step();
    EXPECT_THAT(Names(crossing), testing::ElementsAre("twice", "by name")) << "the early one was never seen";
    EXPECT_THAT(Names(withId), testing::ElementsAre("by id"));
}

TEST_F(TagsTest, ATagNobodyCarriesAnyMoreFindsNothing) {
    Await(manager.Initialize());
    auto tag = std::make_shared<TagConfig>("Stop");
    TagComponent& component = Tagged("sign", {tag});
    Step();
    component.Owner().Destroy();
    Step();
    EXPECT_TRUE(manager.GetObjectsWithTag(tag.get()).empty());
    EXPECT_TRUE(manager.GetObjectsWithTag(nullptr).empty());
    EXPECT_TRUE(manager.GetObjectsWithTag(std::make_shared<TagConfig>("").get()).empty());

    auto unloaded = std::make_shared<TagConfig>("Stop");
    Ref<const TagConfig> gone = unloaded.get();
    unloaded.reset();
    EXPECT_TRUE(manager.GetObjectsWithTag(gone).empty()) << "a destroyed tag";
}
