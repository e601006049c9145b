#pragma once

#include "core/Singleton.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <deque>
#include <mutex>

namespace Zor::Logcat {

/// One line of the console.
class LogItem : public Component {
public:
    static void Build(Node& node);

    Ref<Ui::Label> messageText;
    Ref<Ui::Image> icon;
    Ui::Sprite errorIcon;
    Ui::Sprite warningIcon;
    Ref<Ui::Label> detailText;

    void Show(std::string_view message, Engine::Log::Level type);
    void ShowDetail() { detailText->SetText(messageText->Text()); }
    void RemoveSeft();
};

/// The log, on the screen. It removes itself unless cheats are on.
class IngameLogcat : public SingletonBehaviourResourcesDontDestroy<IngameLogcat> {
public:
    enum class MemoryUsage { Unknown, Low, Medium, High, Critical };

    /// Older lines give way to newer ones.
    static constexpr std::size_t kMaxLines = 500;
    static void Build(Node& node);

    Ref<Ui::RectTransform> body;
    Ref<Node> triggerShowButton;
    Ref<Node> logContainer;
    Ref<Ui::ScrollView> scrollView;
    Ref<Ui::Label> detailText;
    Template logItem;

    /// The console, also when an earlier one has removed itself for want of cheats.
    static IngameLogcat& Available();

    void ForceShowing();
    void ClearAllLog();
    /// Any thread; the line shows in the next frame.
    void Log(Engine::Log::Level type, std::string_view message);
    static void OnLowMemmory() { Logs::LogError("LowMemory Warning!"); }
    void OnMemoryChanged(MemoryUsage usage);

private:
    struct Line {
        Engine::Log::Level type;
        std::string message;
    };

    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowLine(const Line& line);
    void ArrangeLines(bool toNewest);

    bool showing = false;
    MemoryUsage currentMemory = MemoryUsage::Unknown;
    std::mutex mutex;
    std::deque<Line> queue;
    std::optional<Engine::Log::Hook> hook;
};

} // namespace Zor::Logcat
