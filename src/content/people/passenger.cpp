#include "content/people/passenger.h"

#include <string>

#include "content/kit/palette.h"
#include "content/kit/person_builder.h"
#include "content/kit/person_clips.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/widget_palette.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/text_sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/game_space_ui.h"
#include "gameplay/people/man_control.h"
#include "gameplay/pickups/particle_behaviour.h"

namespace people {
namespace {

/// Canvas units to metres on the floating panels, before the panel's own pop scale of 1.5. The thanks line sets its
/// emoji at size 5.5, so the type is sized in the same small units.
constexpr float PanelUnit = 0.042f;
constexpr float ThanksTextSize = 8;
constexpr float PanelHeight = 2.35f;
/// Leaning back toward the camera that looks down on the street.
constexpr float PanelTilt = 28;

/// A look of the kit's palettes made to read as a man or a woman at a glance.
kit::PersonLook LookOf(int index) {
    kit::PersonLook look = kit::PersonLook::FromSeed(std::uint64_t(index) * 7919 + 17);
    const bool man = index < BodyCount / 2;
    if (man) {
        constexpr kit::HairStyle styles[] = {kit::HairStyle::Short, kit::HairStyle::Cap, kit::HairStyle::Bald,
                                             kit::HairStyle::Beanie, kit::HairStyle::Short};
        look.hairStyle = styles[index % 5];
        look.skirt = false;
        look.height = 1.02f + 0.03f * float(index % 3);
    } else {
        constexpr kit::HairStyle styles[] = {kit::HairStyle::Long, kit::HairStyle::Bun, kit::HairStyle::Long,
                                             kit::HairStyle::Cap};
        look.hairStyle = styles[index % 4];
        look.skirt = index % 2 == 0;
        look.height = 0.95f + 0.03f * float(index % 3);
    }
    return look;
}

void BuildFigure(SceneObject& root, const kit::PersonLook& look) {
    kit::PersonModel person = kit::BuildPerson(root, "Figure", look);
    kit::PersonClips::Animate(person);
}

/// A card floating over the passenger, on a canvas in the world.
SceneObject& FloatingPanel(SceneObject& root, std::string name, Color color, Vec2 size) {
    SceneObject& panel = root.AddChild(std::move(name), {0, PanelHeight, 0});
    panel.SetLocalScale(0);
    SceneObject& canvasObject = panel.AddChild("Canvas");
    canvasObject.SetLocalScale(PanelUnit);
    canvasObject.SetLocalEulerAngles({PanelTilt, 0, 0});
    auto& canvas = canvasObject.Add<Canvas>();
    canvas.space = CanvasSpace::World;
    canvasObject.Add<RectTransform>().sizeDelta = size;
    // Keeps the card turned to the level's camera, whichever way the passenger turns while it shows.
    canvasObject.Add<GameSpaceUI>()._canvas = canvas;
    widgets::Panel(canvasObject, "Card", {.size = size, .color = color, .cornerRadius = 4.8f, .shadow = false});
    panel.SetActive(false);
    return panel;
}

SharedTexture EmojiPicture(char32_t emoji) {
    static const std::shared_ptr<Font> font = [] {
        try {
            return Font::Load("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
        } catch (const std::exception& error) {
            Log::Warning("[people] No emoji font: {}", error.what());
            return std::shared_ptr<Font>();
        }
    }();
    if (!font) return nullptr;
    GlyphBitmap glyph = font->Rasterise(font->GlyphIndex(emoji), 96);
    if (glyph.width <= 0 || glyph.height <= 0) return nullptr;
    Image image(glyph.width, glyph.height);
    for (int y = 0; y < glyph.height; y++)
        for (int x = 0; x < glyph.width; x++) {
            const std::size_t at = std::size_t(y) * std::size_t(glyph.width) + std::size_t(x);
            if (glyph.color) {
                const std::uint8_t* p = &glyph.pixels[at * 4];
                image.SetPixel(x, y, Color(float(p[0]) / 255, float(p[1]) / 255, float(p[2]) / 255, float(p[3]) / 255));
            } else {
                image.SetPixel(x, y, Color(1, 1, 1, float(glyph.pixels[at]) / 255));
            }
        }
    return std::make_shared<Texture>(std::move(image), TextureFilter::Linear, true);
}

}  // namespace

Template Body(int index) {
    return Template("Body" + std::to_string(index), [index](SceneObject& root) { BuildFigure(root, LookOf(index)); });
}

Template BusinessBody() {
    return Template("BusinessBody", [](SceneObject& root) {
        kit::PersonLook look = kit::PersonLook::FromSeed(4242);
        look.hairStyle = kit::HairStyle::Short;
        look.shirt = kit::palette::Trim;
        look.trousers = kit::palette::Trim;
        look.shoes = kit::palette::Shoes[1];
        look.skirt = false;
        look.height = 1.05f;
        BuildFigure(root, look);
    });
}

Template MoneyBurst() {
    return Template("MoneyBurst", [](SceneObject& root) {
        auto& bills = root.Add<ParticleSystem>();
        bills.burst = 14;
        bills.startColor = widgets::palette::Bill;
        bills.endColor = widgets::palette::Bill.Lighter(0.3f);
        // The notes hang in the air long enough to be drawn into the car.
        bills.lifetime = {2.4f, 2.8f};
        bills.speed = {3, 5};
        bills.size = {0.3f, 0.45f};
        bills.endSize = 0.6f;
        bills.gravity = {0, -1.5f, 0};
        bills.drag = 2.5f;
        root.Add<ParticleBehaviour>().PS = bills;
    });
}

Template Passenger() {
    static const Template passenger("Passenger", [](SceneObject& root) {
        RegisterThanksEmoji();
        root.SetTag("Man");
        auto& man = root.Add<ManControl>();
        // The cab boards whoever it touches at the kerb.
        auto& zone = root.Add<Collider>();
        zone.SetSize({1.6f, 3.6f, 1.6f});
        zone.SetTrigger(true);

        man.skinnedMeshRenderer = root.AddChild("Body");
        for (int i = 0; i < BodyCount; i++) man.PeopleMeshes.push_back(Body(i));
        man.BusinessMesh = BusinessBody();
        // Until its first frame a passenger shows the first body, so that it is never invisible.
        BuildFigure(*man.skinnedMeshRenderer, LookOf(0));
        man.animator = man.skinnedMeshRenderer->GetInChildren<Animator>(Inactive::Include);

        SceneObject& thanks = FloatingPanel(root, "ThanksPanel", widgets::palette::PanelWhite, {56, 15});
        man.appreciationPanel = thanks;
        auto& text = widgets::Label(*thanks.Find("Canvas/Card"), "Thanks", widgets::TextStyle::Heading,
                                    {.anchor = widgets::Anchor::Fill,
                                     .position = {2.5f, 1.5f},
                                     .color = widgets::palette::TextDark,
                                     .outline = false});
        text.settings.size = text.settings.maxSize = ThanksTextSize;
        text.settings.minSize = ThanksTextSize / 2;
        man.appreciationText = text;
        man.customAppreciationYPosition = 3.4f;

        SceneObject& hate = FloatingPanel(root, "HatePanel", Color::Hex(0xff6b5a), {17, 17});
        auto& angry = widgets::Label(*hate.Find("Canvas/Card"), "\U0001F620", widgets::TextStyle::Title);
        angry.settings.size = angry.settings.maxSize = 12;
        angry.settings.minSize = 6;
        man.hatePanel = hate;

        man.MoneyParticle = MoneyBurst();
    });
    return passenger;
}

void RegisterThanksEmoji() {
    // Indexes the thanks phrases name: grin, smile, heart eyes, star eyes, shades, wink, blush, thumbs up, clap,
    // party, fire, sparkles, glowing star, trophy, hundred.
    constexpr char32_t emoji[] = {U'\U0001F600', U'\U0001F642', U'\U0001F60D', U'\U0001F929', U'\U0001F60E',
                                  U'\U0001F609', U'\U0001F60A', U'\U0001F44D', U'\U0001F44F', U'\U0001F973',
                                  U'\U0001F525', U'\U00002728', U'\U0001F31F', U'\U0001F3C6', U'\U0001F4AF'};
    for (int i = 0; i < int(std::size(emoji)); i++) {
        const std::string name = std::to_string(i);
        if (TextSprites::Find(name)) continue;
        if (SharedTexture picture = EmojiPicture(emoji[i])) TextSprites::Register(name, {.texture = picture});
    }
}

}  // namespace people
