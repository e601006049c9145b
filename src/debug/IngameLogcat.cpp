/*
 * Shows the engine's log on screen. The hook set in OnAwake may be called from any thread, so it
 * only puts a clipped copy of the message in a queue under a mutex. Update empties that queue once
 * a frame, turns each entry into a pooled item and lays the items out. Items go back to the pool
 * when they are removed, cleared or pushed out by newer lines. Start registers that pool, and
 * OnDestroy takes the hook away.
 */
#include "debug/IngameLogcat.h"

#include "art/Layer.h"
#include "core/DateTime.h"
#include "core/PoolManager.h"
#include "debug/Debuger.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "shell/SafeArea.h"
#include "widgets/Controls.h"

#include <fmt/format.h>

namespace Zor::Logcat {
namespace {

using namespace Ui::Anchor;
using Level = Engine::Log::Level;
using Ui::At;

constexpr int kPoolSize = 200;
constexpr std::size_t kTouchesToShow = 4;
constexpr std::size_t kMaxLineBytes = 2000;
constexpr float kLineHeight = 96;
constexpr float kMemoryPollSeconds = 5;
constexpr Color kWarningColor = Rgb(0xffeb04);
constexpr Color kErrorColor = Rgb(0xff0000);
constexpr Color kConsoleColor = Rgb(0x12152f);
constexpr Color kLineColor = Rgb(0x232a52);
constexpr Ui::TextStyle kLineStyle{.size = 30, .alignment = kTopLeft, .wrap = true};

std::string LocalTimeOfDay() {
    const DateTime now = DateTime::Now();
    // Taking the date off leaves the time since midnight, which is then split up: 3723 seconds
    // print as 01:02:03.
    const std::chrono::hh_mm_ss time(now.reading - now.Date());
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

/// At most `kMaxLineBytes` of `message`, cut between two characters.
std::string_view Clip(std::string_view message) {
    if (message.size() <= kMaxLineBytes) return message;
    std::size_t end = kMaxLineBytes;
    // In UTF-8 every byte after a character's first has the top bits 10. If a two-byte character
    // fills bytes 1999 and 2000, byte 2000 is such a byte, so the cut moves back to 1999 and drops
    // the character whole.
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xc0) == 0x80)
        --end;
    return message.substr(0, end);
}

/// By the quarter of the device's memory that the game's share falls in.
IngameLogcat::MemoryUsage MeasureMemory() {
    const Application::MemoryUse use = Application::Memory();
    // Without a total there is no share to work out, and the division below would be by zero.
    if (use.systemBytes == 0) return IngameLogcat::MemoryUsage::Unknown;
    // Multiplying first keeps the quarter that integer division would lose. A game using 3 GB of 8
    // gives 12 / 8 = 1, and so value 2, "Medium". The cap of 3 keeps a full share at 4, the last
    // value.
    return IngameLogcat::MemoryUsage(1 + std::min<std::uint64_t>(4 * use.residentBytes / use.systemBytes, 3));
}

} // namespace

void LogItem::Build(Node& node) {
    Ui::RectTransform::Of(node);
    auto& item = node.Add<LogItem>();
    Ui::Button& line = Ui::AddButton(node, "btnDetail", Ui::Stretch(0, 4, 0, 4), Skin::Rounded(18));
    line.GetImage()->color = kLineColor;
    line.onClick.Connect(item, [&item] { item.ShowDetail(); });
    item.icon = Skin::AddIcon(line.Owner(), "bubble", At(kLeft, {44, 0}, Vector2(52)));
    item.warningIcon = Skin::Icon("warning");
    item.errorIcon = Skin::Icon("emoji-angry");
    item.messageText = Ui::AddLabel(line.Owner(), "Message", Ui::Stretch(88, 0, 96, 6), "", kLineStyle);

    Ui::Button& remove =
        Ui::AddButton(line.Owner(), "btnRemove", At(Ui::Anchor::kRight, {-48, 0}, Vector2(kLineHeight)));
    Skin::AddIcon(remove.Owner(), "close", At({}, Vector2(40)));
    remove.onClick.Connect(item, [&item] { item.RemoveSeft(); });
}

void LogItem::Show(std::string_view message, Level type) {
    const bool warning = type == Level::Warning;
    const bool plain = type == Level::Info;
    // Items are reused, so a plain line must clear the override that an earlier warning or error
    // may have left; the empty sprite lets the bubble show again.
    icon->overrideSprite = plain ? Ui::Sprite() : warning ? warningIcon : errorIcon;
    messageText->color = plain ? kWhite : warning ? kWarningColor : kErrorColor;
    messageText->SetText(fmt::format("[{0}]: {1}", LocalTimeOfDay(), message));
}

void LogItem::RemoveSeft() {
    PoolExtensions::Recycle(*this);
}

void IngameLogcat::Build(Node& node) {
    Ui::MakeCanvas(node, Art::Layer::kNotice - 1);
    auto& console = node.Add<IngameLogcat>();
    console.logItem = Template("LogItem", LogItem::Build);

    Ui::Button& open = WithEffect(Skin::AddRoundButton(
        node, "triggerShowButton", At(Ui::Anchor::kRight, {-80, -480}, Vector2(Skin::kTouchSize)),
        Palette::kGreyTone, "bubble"));
    console.triggerShowButton = open.Owner();
    open.Owner().SetActive(false);

    // Behind the body, so that no tap reaches the game past the notch or the banner.
    Node& cover = Ui::AddBlocker(node, "Cover", kConsoleColor).Owner();
    // The body lies under this cover, so the console starts closed and ArrangeLines skips its
    // items until the button opens it.
    cover.SetActive(false);
    open.onClick.Connect(cover, [&cover] { cover.SetActive(true); });
    Node& body = Ui::AddRect(cover, "Body").Owner();
    console.body = Ui::RectTransform::Of(body);
    // It keeps itself clear of the banner too. A safe area inside it would take the notch off twice.
    auto& safeArea = body.Add<SafeArea>();
    safeArea.maskTop = safeArea.maskBottom = false;

    Skin::AddLabel(body, "Title", At(kTopLeft, {140, -100}, {220, 110}), "Log", 84);
    WithEffect(Skin::AddButton(body, "btnClearLog", At(kTopRight, {-350, -100}, {300, Skin::kTouchSize}),
                               Palette::kBlueTone, "Clear"))
        .onClick.Connect(console, [&console] { console.ClearAllLog(); });
    WithEffect(Skin::AddRoundButton(body, "btnCloseLog",
                                    At(kTopRight, {-100, -100}, Vector2(Skin::kTouchSize)), Palette::kRedTone,
                                    "close"))
        .onClick.Connect(cover, [&cover] { cover.SetActive(false); });

    // The 390 left free at the bottom holds the detail box, whose top edge is at 210 + 320 / 2 =
    // 370.
    console.scrollView = Ui::AddScrollView(body, "Lines", Ui::Stretch(24, 390, 24, 196));
    console.logContainer = console.scrollView->content->Owner();
    const Ui::Image& detail =
        Ui::AddImage(body, "Detail", At(kBottom, {0, 210}, {1032, 320}), Skin::Rounded(24), kLineColor);
    console.detailText =
        Ui::AddLabel(detail.Owner(), "Text", Ui::Stretch(24), "Tap a line to read all of it.",
                     {.size = 34, .alignment = kTopLeft, .wrap = true});
}

IngameLogcat& IngameLogcat::Available() {
    // A living console is reused. Otherwise one is made from its template, which
    // RegisterDebugTools must have registered by then.
    if (const Ref<IngameLogcat> instance = Instance()) return *instance;
    return *Resources::LoadTemplate(ResourcePath()).Instantiate().Get<IngameLogcat>();
}

void IngameLogcat::OnAwake() {
    // With cheats off nothing is hooked or polled, and Start then destroys the node.
    if (!ZorConfig::CheatEnable()) return;
    hook.emplace([this](Level type, std::string_view message) { Log(type, message); });
    Application::LowMemory().Connect(*this, OnLowMemmory);
    CallRepeating("PollMemory", 0, kMemoryPollSeconds, [this] { OnMemoryChanged(MeasureMemory()); });

    const Screen::Area safe = Screen::SafeArea();
    // Anchors are fractions of the screen. On a screen 2000 high, a safe area that starts at 100
    // and is 1800 high gives 0.05 and 0.95.
    body->SetAnchors(Vector2(safe.x, safe.y) / Screen::Size(),
                     Vector2(safe.x + safe.width, safe.y + safe.height) / Screen::Size());
    body->SetPivot(kTopLeft);
    ForceShowing();
}

void IngameLogcat::Start() {
    if (KeepOnlyIf(ZorConfig::CheatEnable(), *this)) PoolExtensions::RegisterPool(logItem, kPoolSize);
}

void IngameLogcat::OnDestroy() {
    // The hook's callback holds `this`, so it goes first, before the rest of the object is torn
    // down.
    hook.reset();
    SingletonBehaviourDontDestroy::OnDestroy();
}

void IngameLogcat::ForceShowing() {
    showing = true;
    triggerShowButton->SetActive(true);
}

void IngameLogcat::Log(Level type, std::string_view message) {
    std::scoped_lock lock(mutex);
    // A burst between two frames drops its oldest lines, so the queue never grows past the limit.
    // Each call adds one line under the lock, so testing for equality is enough.
    if (queue.size() == kMaxLines) queue.pop_front();
    queue.push_back({type, std::string(Clip(message))});
}

void IngameLogcat::Update() {
    std::deque<Line> arrived;
    {
        std::scoped_lock lock(mutex);
        // The swap keeps the lock short. Lines are shown after it is released, so a message logged
        // meanwhile joins the next frame's queue instead of waiting on a lock this thread holds.
        arrived.swap(queue);
    }
    for (const Line& line : arrived)
        ShowLine(line);
    // Runs every frame, since scrolling changes which lines are in view; only new lines move the
    // list to its end.
    ArrangeLines(!arrived.empty());
    if (!showing && Input::Touches().size() >= kTouchesToShow) ForceShowing();
}

void IngameLogcat::ShowLine(const Line& line) {
    // Lines stand in order of arrival, so the first child is the oldest and makes room for the new
    // one.
    if (logContainer->Children().size() >= kMaxLines)
        PoolExtensions::Recycle(logContainer->Children().front());
    auto& item = *PoolExtensions::Spawn<LogItem>(logItem, {.parent = logContainer.Get()});
    item.detailText = detailText;
    item.Show(line.message, line.type);
}

void IngameLogcat::ArrangeLines(bool toNewest) {
    const std::vector<Node*> lines = logContainer->Children();
    scrollView->SetContentHeight(float(lines.size()) * kLineHeight);
    if (toNewest) scrollView->SetVerticalPosition(0);
    // With the console closed the height is still kept up to date, but no item is touched.
    if (!body->Owner().IsActive()) return;

    // Only the lines in view are active, so a long log costs no more to draw than a short one.
    const float viewTop = scrollView->Offset();
    const float viewBottom = viewTop + Ui::RectTransform::Of(scrollView->Owner()).Size().y;
    float top = 0;
    for (Node* line : lines) {
        const bool inView = top + kLineHeight > viewTop && top < viewBottom;
        line->SetActive(inView);
        if (inView) {
            line->SetLocalScale(1);
            // The place follows from the line's current position in the list, so the gap left by a
            // removed line closes at the next layout.
            Ui::RectTransform::Of(*line).SetPlacement(
                {kTopLeft, kTopRight, kTop, {0, -top}, {0, kLineHeight}});
        }
        top += kLineHeight;
    }
}

void IngameLogcat::ClearAllLog() {
    // `true` takes in inactive items too; without it, the lines that ArrangeLines switched off out
    // of view would stay.
    for (LogItem* item : logContainer->GetAllInChildren<LogItem>(true))
        item->RemoveSeft();
}

void IngameLogcat::OnMemoryChanged(MemoryUsage usage) {
    // Indexed by the enum's value, so the order here must follow that of MemoryUsage.
    constexpr std::array kNames{"Unknown", "Low", "Medium", "High", "Critical"};
    // The exchange stores the new value and compares the old one, so a poll that finds no change
    // logs nothing.
    if (std::exchange(currentMemory, usage) != usage)
        Logs::Log(fmt::format("OnMemoryChanged: {0}", kNames.at(std::size_t(usage))));
}

} // namespace Zor::Logcat
