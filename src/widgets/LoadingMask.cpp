/*
 * Builds a dimmed cover with a spinner and a text line, and shows or hides it by switching the
 * cover node alone. The component sits on the parent node, which Hide leaves as it is; Update
 * checks the cover before it turns the spinner.
 */
#include "widgets/LoadingMask.h"

#include "art/Skin.h"

namespace Zor {

// A full turn takes 360 / 8 = 45 frames, however long they last.
constexpr float kDegreesPerFrame = -8;

void LoadingMask::Build(Node& node) {
    Ui::MakeCanvas(node, Art::Layer::kLoadingMask);
    auto& mask = node.Add<LoadingMask>();
    Node& cover = Ui::AddBlocker(node, "MainUI", Art::Palette::kDim).Owner();
    mask.mainUI = cover;
    mask.loadingIcon = Art::Skin::AddIcon(cover, "spinner", Ui::At({0, 60}, Vector2(190))).Owner();
    mask.contentText = Art::Skin::AddLabel(cover, "Content", Ui::At({0, -130}, {900, 100}), "", 64);
    // Needs mainUI to be set already; the mask starts hidden until the first Show.
    mask.Hide();
}

void LoadingMask::Show(const std::string& content) {
    SetContent(content);
    mainUI->SetActive(true);
    Logs::Log("[LoadingMask] Show loading mask for " + content);
}

void LoadingMask::Show() {
    SetContent("");
    mainUI->SetActive(true);
    Logs::Log("[LoadingMask] Show loading mask with no content");
}

void LoadingMask::SetContent(const std::string& msg) {
    if (contentText) contentText->SetText(msg);
}

void LoadingMask::Update() {
    if (mainUI->IsActive())
        loadingIcon->SetLocalRotation(loadingIcon->LocalRotation() * Euler(0, 0, kDegreesPerFrame));
}

} // namespace Zor
