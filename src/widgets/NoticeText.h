#pragma once

#include "engine/ui/Label.h"
#include "widgets/Resident.h"

/// The toast: a line that rises in the middle of the screen and fades, in real time.
class NoticeText : public Zor::Resident<NoticeText> {
public:
    static constexpr const char* kMissingTemplate = "File not exist in path: Resources/";
    static void Build(Engine::Node& node);

    /// Made on first use when it is not set.
    Engine::Ref<Engine::Ui::Label> noticeText;

    /// An error has a red outline instead of a black one.
    void ShowNotice(std::string message, bool errorMessage = false);
};
