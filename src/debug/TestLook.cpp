/*
 * Builds the parts that test screens share: a camera with a canvas, a heading, single buttons and
 * a button grid. AddTestCanvas answers the canvas node, under which the other parts can hang.
 * AddButtonGrid only works out the cells and leaves each button to AddTestButton, so a lone button
 * and one in a grid are built alike.
 */
#include "debug/TestLook.h"

#include "art/Scenery.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Zor::Test {

using Ui::At;
namespace Anchor = Ui::Anchor;

constexpr float kGap = kRowPitch - Skin::kTouchSize;
constexpr float kCaptionSize = 46;
constexpr float kHalfViewWidth = 2.8f;

Node& AddTestCanvas(Node& scene) {
    Node& camera = scene.AddChild("Camera", {0, 10, -17.32f});
    camera.LookAt({});
    auto& view = camera.Add<Camera>();
    view.SetBackground(Art::Scenery::kGrass);
    // The size is half the view's height, so height over width keeps the half width at 2.8 on any
    // screen: 1000 by 2000 gives 5.6.
    view.SetOrthographicSize(kHalfViewWidth * Screen::Size().y / Screen::Size().x);
    return Ui::MakeCanvas(scene.AddChild("Canvas")).Owner();
}

void AddHeading(Node& parent, std::string text) {
    Skin::AddLabel(parent, "Heading", At(Anchor::kTopLeft, {350, -90}, {620, 130}), std::move(text), 96,
                   Palette::kGold)
        .style.alignment = Anchor::kLeft;
}

Ui::Button& AddTestButton(Node& parent, const Ui::Placement& placement, const TestButton& button) {
    Ui::Button& made = WithEffect(
        Ui::AddButton(parent, button.name, placement, Skin::Raised(button.tone, placement.size.y, 44)));
    Skin::AddLabel(made.Owner(), "Caption", Ui::Stretch(22, 30, 22, 10), button.caption, kCaptionSize);
    if (button.action) made.onClick.Connect(button.action);
    return made;
}

Node& AddButtonGrid(Node& parent, float top, float width, int columns,
                    const std::vector<TestButton>& buttons) {
    Node& grid = Ui::AddRect(parent, "Buttons", At(Anchor::kTop, {0, -top}, {})).Owner();
    // The columns and the gaps between them fill `width` exactly. With a gap of 20, width 900 and
    // 2 columns give a pitch of 460 and buttons 440 wide. `columns` must be above 0.
    const float pitch = (width + kGap) / float(columns);
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const int row = index / columns;
        // In pitches from the middle of the top edge: three columns lie at -1, 0 and 1, two at
        // -0.5 and 0.5.
        const Vector2 cell(float(index % columns) - float(columns - 1) / 2, -float(row) - 0.5f);
        AddTestButton(grid, At(cell * Vector2(pitch, kRowPitch), {pitch - kGap, Skin::kTouchSize}),
                      buttons[index]);
    }
    return grid;
}

} // namespace Zor::Test
