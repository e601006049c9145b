#pragma once

#include "engine/ui/Label.h"
#include "widgets/Resident.h"

namespace Zor {

/// Covers the screen with a spinner and a line of text, and swallows every tap. Shows and hides
/// are not counted: the last call wins.
class LoadingMask : public Resident<LoadingMask> {
public:
    static constexpr const char* kMissingTemplate = "Find not found at Resources/";
    static void Build(Node& node);

    /// The mask shows exactly while this is active.
    Ref<Node> mainUI;
    Ref<Node> loadingIcon;
    /// Optional.
    Ref<Ui::Label> contentText;

    void Show(const std::string& content);
    void Show();
    void Hide() { mainUI->SetActive(false); }
    void SetContent(const std::string& msg);

private:
    void Update() override;
};

} // namespace Zor
