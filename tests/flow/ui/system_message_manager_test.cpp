/*
 * Checks short on-screen messages from the request to the reuse of their objects. A message makes
 * the manager look up its config, load the toast template by key and create a pool for that kind
 * of toast; a free toast is then taken, animated upwards and returned when it is over. The first
 * message of a kind needs a few frames for loading, which is why tests step before they look,
 * while later ones show at once. Toast templates are built in code and registered under the keys
 * that the config names.
 */
#include "flow/ui/system_message_manager.h"

#include "common/factory/object_creator.h"
#include "engine/assets/addressables.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/register_flow_ui_types.h"
#include "flow/ui/system_message_config.h"
#include "flow/ui/system_message_popup.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"

using namespace UI::InfoDialog;

namespace {

/// Hands out the one config the toasts need.
struct OneConfigProvider final : Velmora::Configs::IConfigProvider {
    Velmora::Configs::Config* Get(std::string_view) override { return nullptr; }
    Velmora::Configs::Config* TryGet(std::string_view) override { return nullptr; }
    Velmora::Configs::Config* TryGetSingleton(const Type& type) override {
        // Every request is counted, whatever its type, so a test can prove that the config is not
        // fetched for each message. The type is recognized by the address of its type object.
        lookups++;
        return &type == &TypeOf<SystemMessageConfig>() ? &config : nullptr;
    }
    std::vector<Velmora::Configs::Config*> GetAll(const Type&) override { return {}; }
    std::vector<Velmora::Configs::Config*> GetAll() override { return {}; }

    SystemMessageConfig config;
    int lookups = 0;
};

Template Toast(std::string name) {
    // The function runs for each instance made from the template. The popup component sits on the
    // canvas root, while the part that moves and fades is its child, so the root itself keeps
    // still.
    return Template(std::move(name), [](SceneObject& root) {
        root.Add<RectTransform>();
        root.Add<Canvas>();
        SceneObject& message = root.AddChild("Message");
        message.Add<RectTransform>().Anchor({0.5f, 0.5f}, {600, 120}, {0, 0});
        auto& group = message.Add<CanvasGroup>();
        auto& text = message.AddChild("Text").Add<Label>();
        text.Owner().Add<RectTransform>().Stretch();
        auto& popup = root.Add<SystemMessagePopup>();
        popup.msgTransform = message;
        popup.canvasGroup = group;
        popup.text = text;
    });
}

class ToastTest : public EngineTest {
protected:
    void SetUp() override {
        Game::FlowUi::RegisterTypes();
        // The creator and the asset manager have to be bound before they are resolved for
        // SetServices further down.
        Engine::Services().Bind<Velmora::Factory::ObjectCreator>();
        Engine::Services().Bind<AssetManager>();
        configs.config.GeneralPopup = "Toasts/General";
        configs.config.AttentionPopup = "Toasts/Attention";
        Addressables::Current().RegisterTemplate("Toasts/General", Toast("General toast"));
        Addressables::Current().RegisterTemplate("Toasts/Attention", Toast("Attention toast"));
        toasts.SetServices(&configs, &Engine::Services().Resolve<Velmora::Factory::IObjectCreator>(),
                           &Engine::Services().Resolve<IAssetManager>());
        // Tests start offline, so one that needs a connection has to ask for it.
        Online(false);
    }
    void TearDown() override {
        // The device settings were installed by a static call and would outlast the fixture, so
        // they are removed before the base class tears down.
        Device::Uninstall();
        EngineTest::TearDown();
    }

    static void Online(bool online) {
        auto settings = std::make_unique<PlatformSettings>();
        settings->online = online;
        Device::Install(std::move(settings));
    }

    /// The toasts on screen now, with their texts.
    std::vector<std::string> Showing() const {
        std::vector<std::string> texts;
        // General toasts come first, then attention toasts, and each pool lists its own in its
        // order. A pool is null until the first message of its kind, and inactive toasts are
        // skipped.
        for (const auto* pool : {toasts.GeneralPool(), toasts.AttentionPool()})
            if (pool)
                for (SystemMessagePopup* popup : pool->Occupied())
                    if (popup->Owner().ActiveSelf()) texts.push_back(popup->text->Text());
        return texts;
    }

    // The manager receives a pointer to this provider, so the provider is declared first and
    // destroyed last.
    OneConfigProvider configs;
    SystemMessageManager toasts;
};

}  // namespace

TEST_F(ToastTest, AFailedAdSaysWhetherTheDeviceIsOffline) {
    MessageExtension::NoAdAvailableMessage(toasts);
    Step(2);
    EXPECT_THAT(Showing(), testing::ElementsAre("No internet connection"));
    Online(true);
    MessageExtension::NoAdAvailableMessage(toasts);
    // The second message shows without another step, because the template is already loaded. Both
    // texts are expected, as the earlier toast is still on screen, but their order is left open.
    EXPECT_THAT(Showing(), testing::UnorderedElementsAre("No internet connection", "No AD available"));
}

TEST_F(ToastTest, MessagesRunSideBySideAndTheirToastsAreReused) {
    toasts.CreateMessage("one");
    Step(2);
    // The second message starts about one second after the first. At 2.2 seconds the first is gone
    // while the second is 1.2 seconds old and still visible; one second later that one is gone
    // too.
    StepSeconds(1);
    toasts.CreateMessage("two");
    EXPECT_THAT(Showing(), testing::ElementsAre("one", "two"));
    StepSeconds(1.2f);
    EXPECT_THAT(Showing(), testing::ElementsAre("two"));
    StepSeconds(1);
    EXPECT_TRUE(Showing().empty());
    EXPECT_EQ(toasts.GeneralPool()->FreeCount(), 2);
    EXPECT_EQ(toasts.GeneralPool()->OccupiedCount(), 0);

    const int objects = SceneObject::LiveCount();
    toasts.CreateMessage("three");
    // Taking a toast from the pool creates no scene object, and the number of free ones falls from
    // 2 to 1.
    EXPECT_EQ(SceneObject::LiveCount(), objects);
    EXPECT_EQ(toasts.GeneralPool()->FreeCount(), 1);
    EXPECT_THAT(Showing(), testing::ElementsAre("three"));
    // The config is looked up once, when the pool is made.
    EXPECT_EQ(configs.lookups, 1);
}

TEST_F(ToastTest, AReusedToastStartsTransparentAtItsStartPosition) {
    toasts.CreateMessage("first");
    Step(2);
    SystemMessagePopup* popup = toasts.GeneralPool()->Occupied().front();
    // Taken early in the first run, this position is the reference for the second run.
    const Vec3 start = popup->msgTransform->LocalPosition();
    StepSeconds(1);
    EXPECT_GT(popup->canvasGroup->alpha, 0.5f);
    EXPECT_GT(popup->msgTransform->LocalPosition().y, start.y + 50);
    StepSeconds(1.5f);
    // The toast has to be back in the pool; otherwise the next message would get a new object and
    // the checks below would say nothing about reuse.
    ASSERT_EQ(toasts.GeneralPool()->FreeCount(), 1);

    toasts.CreateMessage("again");
    EXPECT_EQ(toasts.GeneralPool()->Occupied().front(), popup);
    // Alpha and position are reset as soon as the message is created, before any frame passes, so
    // the end state of the last run is never drawn.
    EXPECT_EQ(popup->canvasGroup->alpha, 0);
    EXPECT_NEAR(popup->msgTransform->LocalPosition().y, start.y, 0.01f);
    Step();
    // One frame may move the toast only a little. A larger jump would mean that it continued from
    // the old position; the later check shows that the animation does run again.
    EXPECT_LT(popup->msgTransform->LocalPosition().y, start.y + 10);
    StepSeconds(1);
    EXPECT_GT(popup->msgTransform->LocalPosition().y, start.y + 50);
}

TEST_F(ToastTest, AttentionMessagesUseTheirOwnToasts) {
    toasts.CreateAttentionMessage("careful");
    Step(2);
    // The general pool stays null, since a pool is made only when a message of its kind is asked
    // for.
    EXPECT_EQ(toasts.GeneralPool(), nullptr);
    ASSERT_NE(toasts.AttentionPool(), nullptr);
    EXPECT_EQ(toasts.AttentionPool()->Occupied().front()->Owner().Name(), "Attention toast");
}

TEST_F(ToastTest, ToastsOutliveSceneLoads) {
    toasts.CreateMessage("kept");
    Step(2);
    SystemMessagePopup* popup = toasts.GeneralPool()->Occupied().front();
    // The reference turns false when its object is destroyed, which a raw pointer could not show
    // after the scene change.
    Ref<SystemMessagePopup> alive = popup;
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Load("Next");
    Step(2);
    EXPECT_TRUE(alive);
}

TEST_F(ToastTest, MessagesThatComeWhileTheToastLoadsAllShow) {
    toasts.CreateMessage("first");
    // Both requests arrive before the template is loaded. They have to wait and then show in the
    // order of the calls, with neither replacing the other.
    toasts.CreateMessage("second");
    EXPECT_TRUE(Showing().empty());
    Step(2);
    EXPECT_THAT(Showing(), testing::ElementsAre("first", "second"));
}

TEST_F(ToastTest, AToastThatCannotBeLoadedIsReportedAndShowsNothing) {
    // No template is registered under this key, so loading fails. The failure must leave one error
    // that names the key and must not put an empty toast on screen.
    configs.config.GeneralPopup = "Toasts/Missing";
    toasts.CreateMessage("lost");
    Step(3);
    EXPECT_TRUE(Showing().empty());
    std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Toasts/Missing"));
}
