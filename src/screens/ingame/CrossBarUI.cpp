/*
 * Shows a line of text on a banner with a white and a grey bar, of which one is visible at a time.
 * ChangeText sets the text and restores the banner's size, and ScaleText then plays the exit. A
 * flash needs both, in that order.
 */
#include "screens/ingame/CrossBarUI.h"

#include "screens/Popup.h"
#include "screens/ingame/IngameHUD.h"

namespace Tovrin::Parkora {

constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 1;
constexpr float kShrinkSeconds = 0.3f;

void CrossBarUI::ChangeText(const std::string& newText) {
    // ScaleText shrinks a label and then the whole banner, so all three are reset. Without this, a
    // banner that was flashed before would come back at scale 0.
    for (Node* node : {&Owner(), &text->Owner(), &textOneSpace->Owner()}) {
        Tweens::Kill(*node);
        node->SetLocalScale(1);
    }
    PickBar(false);
    // Both labels get the text, so that ScaleText can switch bars without being told it again.
    text->SetText(newText);
    textOneSpace->SetText(newText);
}

void CrossBarUI::ScaleText(bool isActiveUI) {
    PickBar(isActiveUI);
    ScaleText(isActiveUI ? *textOneSpace : *text);
}

void CrossBarUI::ScaleText(Ui::Label& label) {
    // The label shrinks to 0.9 in one second, then the banner to 0 in 0.3, so it is hidden after
    // about 1.3 seconds.
    Tweens::Scale(label.Owner(), kPulseScale, kPulseSeconds).OnComplete([this] {
        Tweens::Scale(Owner(), 0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([] {
            IngameHUD::Instance()->Hide<CrossBarUI>();
        });
    });
}

void CrossBarUI::PickBar(bool grey) {
    bgUIWhile->SetActive(!grey);
    bgUIGray->SetActive(grey);
}

CrossBarUI& AddCrossBarUI(Node& hud) {
    constexpr Vector2 kSize{900, 136};
    constexpr Palette::Tone kWhiteTone{kWhite, Rgb(0xeef2fb), Rgb(0xbac3de)};
    constexpr Palette::Tone kSlateTone{Rgb(0x667096), Rgb(0x4a5379), Rgb(0x363e63)};

    auto& banner = AddFrame<CrossBarUI>(hud);
    // AddFrame covers the whole HUD, so the banner is cut down to its own strip here.
    Ui::RectTransform::Of(banner.Owner()).SetPlacement(Ui::At({0, 272}, kSize));
    Node& body = Ui::AddRect(banner.Owner(), "Body").Owner();
    const auto addBar = [&](std::string name, const Palette::Tone& tone, const std::string& icon) -> Node& {
        Node& bar =
            Ui::AddImage(body, std::move(name), Ui::Stretch(), Skin::Raised(tone, kSize.y, 56)).Owner();
        Skin::AddIcon(bar, icon, Ui::At(Ui::Anchor::kLeft, {88, 9}, Vector2(88)));
        return bar;
    };
    const Ui::Placement face = Ui::Stretch(150, 24, 60, 6);
    banner.bgUIWhile = addBar("bgUIWhile", kWhiteTone, "plane");
    banner.text = Skin::AddBodyText(*banner.bgUIWhile, "text", face, "", 54);
    banner.bgUIGray = addBar("bgUIGray", kSlateTone, "warning");
    banner.textOneSpace = Skin::AddLabel(*banner.bgUIGray, "textOneSpace", face, "", 68, Palette::kGold);
    return banner;
}

} // namespace Tovrin::Parkora
