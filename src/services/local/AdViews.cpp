/*
 * Builds the overlays for test ads and the consent form, each a root node with its own canvas that
 * outlives scene changes. ShowBox hands its node to the caller, who must pass it to Remove; cards
 * and forms remove themselves when a button is pressed. A Card component animates the full-screen
 * ad from the frame signal and decides whether the reward was earned, while ShowCard holds the
 * game paused around it.
 */
#include "services/local/AdViews.h"

#include "art/Layer.h"
#include "art/Skin.h"
#include "engine/host/Application.h"
#include "engine/host/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Services::Local::AdViews {
namespace {

using namespace Engine;
using namespace Art;
using Ui::At;
namespace Anchor = Ui::Anchor;

constexpr int kBoxLayer = Layer::kPlatformViews;
// Cards and forms lie above the boxes, so a banner already on screen does not cover them.
constexpr int kFullScreenLayer = kBoxLayer + 1000;
constexpr float kUnitsPerDp = 3;
constexpr float kAppearSeconds = 0.2f;
constexpr Color kBackdrop = Rgb(0x2c3358);
constexpr Color kSky = Rgb(0xbfe4ff);

Node& MakeOverlay(std::string name, int layer, const Builder& build) {
    Node& overlay = Node::Build(std::move(name), nullptr, [&](Node& node) {
        Ui::MakeCanvas(node, layer);
        build(node);
    });
    overlay.KeepAcrossScenes();
    return overlay;
}

/// A picture of `size` units: an icon before a burst of light.
void AddEmblem(Node& parent, const std::string& icon, Vector2 position, float size) {
    Skin::AddIcon(parent, "rays", At(position, Vector2(size * 1.9f)));
    Skin::AddIcon(parent, icon, At(position, Vector2(size)));
}

// Positions count from the centre of the box. At 320 dp the width is 960 units, so, unless the
// reference width is smaller, left is -480, the icon sits at -390 and the tag at 355. The clamp
// keeps both ends within the reference width when the box is wider.
void DressBanner(Node& box, std::string_view network, float width) {
    const float left = -std::min(width, Ui::kReferenceResolution.x) / 2;
    Skin::AddIcon(box, "emoji-cool", At({left + 90, 0}, {104, 104}));
    Skin::AddLabel(box, "Headline", At({-30, 22}, {580, 60}), "Your ad could park here", 44);
    Skin::AddBodyText(box, "Network", At({-30, -34}, {580, 40}), fmt::format("{} stand-in", network), 28,
                      Palette::kMuted);
    Skin::AddRibbon(box, "Tag", At({-left - 125, 0}, {200, 80}), Palette::kGoldTone, "Test ad");
}

void DressRectangle(Node& box, std::string_view network, Vector2 size) {
    Node& content = Ui::AddRect(box, "Content", At({}, {900, 750})).Owner();
    // The content is laid out for 900 by 750 units, which is 300 by 250 dp, and then scaled by the
    // tighter side so that it fits without distortion. A box of 600 by 750 units gets a scale of
    // 2/3.
    content.SetLocalScale(std::min(size.x / 900, size.y / 750));
    AddEmblem(Skin::AddWell(content, "Picture", At({0, 90}, {820, 490}), kSky).Owner(), "emoji-cool", {},
              250);
    Skin::AddLabel(content, "Headline", At({0, -225}, {820, 80}), "Your ad could park here", 58);
    Skin::AddBodyText(content, "Network", At({0, -305}, {820, 50}), fmt::format("{} stand-in", network), 34,
                      Palette::kMuted);
    Skin::AddRibbon(content, "Tag", At({-280, 270}, {200, 80}), Palette::kGoldTone, "Test ad");
}

/// Moves with the frame signal, since nothing is updated while the game is paused.
class Card final : public Component {
public:
    // Counts real time, which goes on while the card pauses the game. Without rewardSeconds
    // nothing can be earned.
    bool IsEarned() const { return rewardSeconds && Time::Reached(Time::Real(), shownAt + *rewardSeconds); }

    // ShowCard sets these while it builds the node. Refresh uses panel without a check, so it must
    // be set before Awake runs; progress and countdown are needed only when rewardSeconds has a
    // value.
    std::optional<double> rewardSeconds;
    Ref<Node> panel;
    Ref<Ui::Image> progress;
    Ref<Ui::Label> countdown;

private:
    void Awake() override {
        Runtime::FrameBegan().Connect(*this, [this] { Refresh(); });
        Refresh();
    }

    void Refresh() {
        const double shown = Time::Real() - shownAt;
        // Falls from 1 to 0 over kAppearSeconds and is squared below, so the card starts fast and
        // settles gently. After 0.1 s it is 0.5, which gives an alpha of 0.75 and a scale of
        // 0.975.
        const float remaining = 1 - std::min(float(shown) / kAppearSeconds, 1.f);
        Owner().Get<Ui::CanvasGroup>()->alpha = 1 - remaining * remaining;
        panel->SetLocalScale(1 - 0.1f * remaining * remaining);
        if (!rewardSeconds) return;
        // The bar, the caption and the result given to closed rest on the same IsEarned test, so
        // they agree at the end. With 5 seconds to watch and 1.2 shown, the bar is at 0.24 and the
        // caption rounds 3.8 up to 4.
        progress->fillAmount = IsEarned() ? 1 : float(shown / *rewardSeconds);
        countdown->SetText(IsEarned() ? "Reward earned!"
                                      : fmt::format("Reward in {}", std::ceil(*rewardSeconds - shown)));
    }

    const double shownAt = Time::Real();
};

} // namespace

Node& ShowBox(std::string_view network, Vector2 size, std::variant<ScreenEdge, glm::ivec2> position) {
    size *= kUnitsPerDp;
    Ui::Placement placement{.size = size};
    // The point is measured in dp downwards from the top left, while canvas positions grow
    // upwards, hence the changed sign: (10, 20) becomes (30, -60) units.
    if (const auto* corner = std::get_if<glm::ivec2>(&position)) {
        placement.pivot = Anchor::kTopLeft;
        placement.position = Vector2(corner->x, -corner->y) * kUnitsPerDp;
    } else {
        placement.pivot = std::get<ScreenEdge>(position) == ScreenEdge::Top ? Anchor::kTop : Anchor::kBottom;
    }
    // With the anchor equal to the pivot, a zero position puts the box flush against its edge or
    // corner.
    placement.anchorMin = placement.anchorMax = placement.pivot;

    return MakeOverlay("TestAdView", kBoxLayer, [&](Node& node) {
        // The same ratio test as in AdBox::Format, so the look matches the name in the journal;
        // keep the two in step. Scaling to units does not alter the result: 320 by 50 is a banner,
        // 300 by 250 is not.
        const bool isBanner = size.x > 3 * size.y;
        Ui::Image& box = Ui::AddImage(node, "TestAdBox", placement,
                                      isBanner ? Ui::Sprite() : Skin::Rounded(48), kBackdrop);
        box.raycastTarget = true;
        isBanner ? DressBanner(box.Owner(), network, size.x) : DressRectangle(box.Owner(), network, size);
    });
}

void ShowCard(std::string_view network, std::string_view title, std::optional<double> rewardSeconds,
              std::function<void(bool)> closed) {
    MakeOverlay("TestAdCard", kFullScreenLayer, [&](Node& node) {
        // Card looks this group up on its own node at every refresh, so both must be on the same
        // node.
        node.Add<Ui::CanvasGroup>();
        Card& card = node.Add<Card>();
        Ui::AddBlocker(node, "Backdrop", kBackdrop);
        Node& panel = Skin::AddPanel(node, "Panel", At({0, -20}, {880, 1180})).Owner();
        card.panel = panel;
        card.rewardSeconds = rewardSeconds;

        Skin::AddTitle(panel, Palette::kPurpleTone, "Test ad");
        Node& picture = Skin::AddWell(panel, "Picture", At({0, 170}, {740, 580}), kSky).Owner();
        AddEmblem(picture, rewardSeconds ? "star" : "emoji-cool", {}, 290);
        Skin::AddLabel(panel, "Headline", At({0, -205}, {760, 100}), std::string(title), 72);
        if (rewardSeconds) {
            Skin::AddBodyText(panel, "Hint", At({0, -305}, {760, 60}), "Watch to the end for your reward",
                              40);
            const Skin::ProgressBar bar = Skin::AddProgressBar(panel, "Countdown", At({0, -430}, {700, 90}));
            card.progress = bar.fill;
            card.countdown = Skin::CaptionOf(bar.track);
        } else {
            Skin::AddBodyText(panel, "Hint", At({0, -380}, {720, 180}),
                              "Nothing to sell today. Close this card to play on.");
        }
        Skin::AddBodyText(node, "Network", At({0, -690}, {900, 60}), fmt::format("{} stand-in", network), 36,
                          Palette::kMuted);

        // The pause is lifted before closed runs, so the callback finds the game resumed. Whether
        // the reward was earned is settled at the click: with 5 seconds to watch, closing after 3
        // reports false.
        Skin::AddCloseButton(panel, "adClose").onClick.Connect(card, [&card, closed] {
            Remove(card.Owner());
            Application::SetPaused(Application::PausedBy::Overlay, false);
            closed(card.IsEarned());
        });
    });
    // Cards share this one pause reason, so closing one would also lift it for another.
    // ShowFullScreen therefore asks IsCardShowing before it opens a card.
    Application::SetPaused(Application::PausedBy::Overlay, true);
}

bool IsCardShowing() {
    return Scenes::Find<Card>();
}

// The form has no close button: answered runs only when the player accepts or declines. Unlike
// ShowCard, it does not pause the game.
void ShowConsentForm(std::function<void(bool)> answered) {
    MakeOverlay("TestConsentForm", kFullScreenLayer, [&](Node& node) {
        Ui::AddBlocker(node, "Backdrop", Palette::kDim);
        Node& panel = Skin::AddPanel(node, "Panel", At({}, {880, 1100})).Owner();
        Skin::AddTitle(panel, Palette::kBlueTone, "Your privacy");
        Skin::AddIcon(panel, "shield", At({0, 310}, {220, 220}));
        Skin::AddBodyText(panel, "Question", At({0, 80}, {720, 200}),
                          "Ads keep Parkora free. May our ad partners use your data to choose them?");
        Skin::AddBodyText(panel, "Note", At({0, -70}, {760, 50}), "Test form: nothing leaves this device.",
                          32, Palette::kMuted);
        const auto addAnswer = [&](const char* name, float y, const Palette::Tone& tone, const char* caption,
                                   bool accepted) {
            Skin::AddButton(panel, name, At({0, y}, {620, 150}), tone, caption)
                .onClick.Connect([&node, answered, accepted] {
                    Remove(node);
                    answered(accepted);
                });
        };
        addAnswer("consentAccept", -215, Palette::kGreenTone, "Accept", true);
        addAnswer("consentDecline", -400, Palette::kBlueTone, "Decline", false);
    });
}

// An empty reference is ignored, so AdBox can call this when it has no view. Deactivating first
// takes the view out of use without relying on when the destruction takes effect.
void Remove(const Ref<Node>& view) {
    if (!view) return;
    view->SetActive(false);
    view->Destroy();
}

} // namespace Services::Local::AdViews
