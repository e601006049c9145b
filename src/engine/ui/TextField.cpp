/*
 * Holds typed text and mirrors it in a label. A click takes the text focus, and edits end in a
 * refresh that brings the label, placeholder and caret into step. Editing ends with a signal when
 * the input ends, but silently when the field is disabled.
 */
#include "engine/ui/TextField.h"

#include "engine/time/Time.h"

#include <cmath>

namespace Engine::Ui {

constexpr double kBlinkSeconds = 1;

void TextField::SetText(std::string text) {
    this->text = std::move(text);
    Refresh();
}

void TextField::OnDisable() {
    if (std::exchange(editing, false)) Input::SetTextFocus(nullptr);
}

void TextField::Update() {
    if (editing && caret) caret->SetEnabled(std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextField::OnPointerClick(const PointerEvent&) {
    Input::SetTextFocus(this);
    editing = true;
    Refresh();
}

void TextField::OnText(std::string_view utf8) {
    // Input that would not fit is refused whole rather than cut, so no character is split.
    if (text.size() + utf8.size() <= maxLength) SetText(text + std::string(utf8));
}

void TextField::OnBackspace() {
    // Drops the continuation bytes first and then the lead byte, so one press removes a whole code
    // point.
    while (!text.empty() && (text.back() & 0xc0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
    Refresh();
}

void TextField::OnTextEnd() {
    if (!std::exchange(editing, false)) return;
    Refresh();
    onEndEdit.Emit(text);
}

void TextField::Refresh() {
    if (!label) return;
    label->SetText(text);
    if (placeholder) placeholder->SetEnabled(text.empty() && !editing);
    if (!caret) return;
    caret->SetEnabled(editing);
    // Comes after the label has its new text, since the caret stands at the right edge of that
    // text's bounds.
    if (editing)
        caret->Owner().SetPosition(label->Owner().ToWorld({label->TextBounds().At(Anchor::kRight), 0}));
}

} // namespace Engine::Ui
