/*
 * Fills a screen with working samples of the widgets, in three bands: counters and a title at the
 * top, a panel of inputs and icons in the middle, and buttons at the bottom. The samples act on
 * real services: text goes to NoticeText, the mask is the shared LoadingMask, and the coin button
 * changes the coins in UserData. The toggle drives the progress bar through a listener that
 * outlives the function which builds them. The singletons are looked up only when a button or
 * field is used, not while the gallery is built.
 */
#include "debug/WidgetGallery.h"

#include "debug/DemoScreens.h"
#include "debug/TestCommon.h"
#include "engine/host/Application.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "widgets/BageIcon.h"
#include "widgets/Controls.h"
#include "widgets/CurrencyListener.h"
#include "widgets/DisplayHelpers.h"
#include "widgets/LoadingMask.h"
#include "widgets/NoticeText.h"

#include <set>

namespace Zor::Test {
namespace {

using namespace Ui::Anchor;
using Ui::At;

constexpr std::uint64_t kCoinsPerTap = 520;
constexpr float kMaskSeconds = 1.5f;

// Lets a BageIcon show without any game state behind it.
struct AlwaysShown : BageCondition {
    bool CanShowBage() const override { return true; }
};

void AddHeader(Node& canvas) {
    AddCounter<CoinListener>(canvas, At(kTopLeft, {175, -95}, {260, 84}), "coin");
    AddCounter<CollectKeyListener>(canvas, At(kTopRight, {-140, -95}, {210, 84}), "key");
    Ui::Label& title =
        Skin::AddLabel(canvas, "Title", At(kTop, {0, -265}, {900, 220}), "Parkora", 176, Palette::kGold);
    // The curve is 0 at both ends and 0.35 in the middle, and its outer keys mirror each other, so
    // the title bends evenly on both sides.
    title.Owner().Add<WarpText>().VertexCurve = {{0, 0, 1.4f}, {0.5f, 0.35f}, {1, 0, -1.4f}};
}

void AddIconList(Node& panel) {
    constexpr int kColumns = 6;
    constexpr float kPitch = 136;
    Node& well = Skin::AddWell(panel, "Icons", Ui::Stretch(50, 76, 50, 400), Rgb(0xaab4d8)).Owner();
    Ui::ScrollView& list = Ui::AddScrollView(well, "List", Ui::Stretch(6));

    // A directory is listed in no particular order, so the set sorts the names and keeps the grid
    // the same from run to run. Files that differ only in extension share a stem and give one
    // icon.
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Application::AssetFolder() / "Icons"))
        names.insert(file.path().stem());
    int count = 0;
    for (const std::string& name : names) {
        const int row = count / kColumns;
        // Cell positions in pitches: six columns run from -2.5 to 2.5, and the first row sits 0.65
        // below the top. Icon 7, counted from 0, is in row 1 at column 1, so at (-1.5, -1.65).
        const Vector2 cell(count % kColumns - (kColumns - 1) / 2.f, -row - 0.65f);
        Skin::AddIcon(list.content->Owner(), name, At(kTop, cell * kPitch, Vector2(108)));
        ++count;
    }
    // Rounds up, so that a part-filled last row counts: 13 icons need (13 + 5) / 6 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // The last row sits at rows - 0.35 pitches, so the extra 0.3 leaves 0.65 below it, the same as
    // above the first row.
    list.SetContentHeight((float(rows) + 0.3f) * kPitch);
}

void AddInputs(Node& canvas) {
    Node& panel = Skin::AddPanel(canvas, "Panel", Ui::Stretch(50, 530, 50, 460)).Owner();
    Skin::AddTitle(panel, Palette::kBlueTone, "Widgets");

    Skin::AddTextField(panel, "textField", At(kTop, {-135, -185}, {610, 120}), "Type a notice")
        .onEndEdit.Connect([](const std::string& text) { NoticeText::Instance()->ShowNotice(text); });

    const Skin::ProgressBar bar = Skin::AddProgressBar(panel, "Progress", At(kTop, {20, -322}, {840, 76}));
    Skin::AddIcon(bar.track.Owner(), "star", At(kLeft, {6, 4}, Vector2(112)));
    // Holds `bar` by value, because the toggle's listener keeps a copy of this lambda after
    // AddInputs has returned. The fills are the captions rounded: 112/150 is about 0.75 and 37/150
    // about 0.25.
    const auto showProgress = [bar](bool high) {
        Skin::CaptionOf(bar.track).SetText(high ? "112/150" : "37/150");
        Tweens::FillAmount(bar.fill, high ? 0.75f : 0.25f, 0.3f);
    };
    showProgress(true);

    ToggleEffect& toggle = AddToggle(panel, "toggle", At(kTop, {325, -185}, Skin::kToggleSize));
    toggle.AddListener(bar.fill, [&toggle, showProgress] {
        // The listener flips the state itself, and must do so before the bar is set from it.
        toggle.SetState(!toggle.State());
        showProgress(toggle.State());
    });
    AddIconList(panel);
}

// Shows the shared mask and hides it 1.5 seconds later. The delayed call belongs to the mask,
// which is also what its lambda refers to, and it runs in real time.
void ShowMaskBriefly() {
    LoadingMask& mask = *LoadingMask::Instance();
    mask.Show("Loading");
    Tweens::DelayedCall(mask, kMaskSeconds, [&mask] { mask.Hide(); }).SetRealTime();
}

void AddButtons(Node& canvas, Action showMore) {
    // Squares share one row and differ in `x`; steps of 210 leave 38 between buttons 172 wide. The
    // node is answered so that a badge can be hung on it.
    const auto addSquare = [&](std::string name, float x, const std::string& icon, Action action) -> Node& {
        Ui::Button& button = Skin::AddIconButton(canvas, std::move(name), At(kBottom, {x, 390}, {172, 180}),
                                                 Palette::kBlueTone, icon);
        WithEffect(button).onClick.Connect(std::move(action));
        return button.Owner();
    };
    const Ui::Image& pulsing = Skin::AddBadge(addSquare("btnNotice", -420, "shuffle", TestCommon::ShowNotice),
                                              "Badge", Palette::kRedTone, "2");
    pulsing.Owner().Add<BageIcon>().condition = std::make_shared<AlwaysShown>();
    Skin::AddBadge(addSquare("btnError", -210, "people", TestCommon::ShowNoticeError), "Badge",
                   Palette::kGreenTone, "+");
    Skin::AddBadge(addSquare("btnMask", 0, "plane", ShowMaskBriefly), "Badge", Palette::kGoldTone, "Free");

    // The caption and the amount added come from the same constant, so they cannot drift apart.
    WithEffect(Skin::AddButton(canvas, "btnCoins", At(kBottom, {320, 390}, {360, 160}), Palette::kGoldTone,
                               std::to_string(kCoinsPerTap), "coin"))
        .onClick.Connect([] { UserData::SetCoin(UserData::CurrentCoin() + kCoinsPerTap); });

    Ui::Button& demo = Skin::AddButton(canvas, "btnDemo", At(kBottom, {-195, 160}, {620, 200}),
                                       Palette::kGreenTone, "Demo HUD");
    // The effect is added directly here, since `isAttention` has to be set on it.
    demo.Owner().Add<ButtonEffect>().isAttention = true;
    demo.onClick.Connect([] { DemoMenuHUD::Instance()->Show<DemoHomePanel>(); });
    WithEffect(
        Skin::AddButton(canvas, "btnMore", At(kBottom, {320, 160}, {360, 200}), Palette::kPurpleTone, "More"))
        .onClick.Connect(std::move(showMore));
}

} // namespace

void AddWidgetGallery(Node& screen, Action showMore) {
    AddHeader(screen);
    AddInputs(screen);
    AddButtons(screen, std::move(showMore));
}

} // namespace Zor::Test
