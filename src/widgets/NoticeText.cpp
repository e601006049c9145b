/*
 * Shows notices one at a time on a single label that is reused. Each call stops the label's fade,
 * resets its look and position, and starts a new rise and fade; the label's node is inactive
 * between notices.
 */
#include "widgets/NoticeText.h"

#include "art/Skin.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

namespace {

constexpr Ui::Placement kPlacement = Ui::At({}, {980, 260});
constexpr float kRise = 100;
constexpr float kRiseSeconds = 0.4f;
constexpr float kHoldSeconds = 0.7f;
constexpr float kFadeSeconds = 0.3f;

} // namespace

void NoticeText::Build(Node& node) {
    Ui::MakeCanvas(node, Art::Layer::kNotice);
    Ui::Label& label = Art::Skin::AddLabel(node, "Text", kPlacement, "", 68);
    label.style.wrap = true;
    label.Owner().SetActive(false);
    node.Add<NoticeText>().noticeText = label;
}

void NoticeText::ShowNotice(std::string message, bool errorMessage) {
    if (!noticeText) noticeText = Ui::AddLabel(Owner(), "Text", kPlacement, "", Art::Skin::Outlined(50));
    Ui::Label& label = *noticeText;
    label.Owner().SetActive(true);
    // An earlier fade left running would dim the new message and switch it off too soon.
    Tweens::Kill(label);
    label.SetText(std::move(message));
    // Also brings back the alpha that the last fade lowered.
    label.color = kWhite;
    label.style.outlineColor = Rgb(errorMessage ? 0xff0000 : 0x000000);

    label.Rect().SetAnchoredPosition({});
    Tweens::AnchoredMove(label.Rect(), Tweens::Axis::Y, kRise, kRiseSeconds)
        .SetEase(Ease::OutBack)
        .SetRealTime();
    // The fade starts at 0.7 s and ends at 1.0 s. The rise is over at 0.4 s, so the text rests for
    // 0.3 s in between.
    Tweens::Fade(label, 0, kFadeSeconds).SetDelay(kHoldSeconds).SetRealTime().OnComplete([&label] {
        label.Owner().SetActive(false);
    });
}
