#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Engine::Ui {

/// One line of typed text. A click on its node's graphic gives it the keyboard.
class TextField : public Component, public PointerListener, public TextListener {
public:
    Ref<Label> label;
    /// Optional: shown while the field is empty and idle, and blinking after the text.
    Ref<Label> placeholder;
    Ref<Image> caret;
    /// In bytes.
    std::size_t maxLength = 64;

    Signal<std::string> onEndEdit;

    const std::string& Text() const { return text; }
    void SetText(std::string text);

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const PointerEvent&) override;
    void OnText(std::string_view utf8) override;
    void OnBackspace() override;
    void OnTextEnd() override;

    void Refresh();

    std::string text;
    bool editing = false;
};

} // namespace Engine::Ui
