/*
 * Throws scraps of paper in from both sides of a rectangle and lets them drift down. Enabling
 * fills the list anew, `Update` moves and turns the scraps, and `Paint` draws them as rotated
 * quads. A scrap that falls out at the bottom returns at the top, so their number stays the same.
 */
#include "screens/win/Confetti.h"

#include "art/Palette.h"
#include "art/Skin.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Painter.h"

namespace Tovrin::Parkora {
namespace {

using namespace Engine;
using namespace Art::Palette;

constexpr int kScraps = 70;
constexpr std::array kColors{kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink};
constexpr Vector2 kScrapSize{32, 20};

/// In a second the air takes this many times the speed, so that the paper settles at `kDrift`.
constexpr float kDrag = 2.4f;
constexpr Vector2 kDrift{0, -230};
constexpr float kSway = 60;

} // namespace

void Confetti::OnEnable() {
    const Ui::Box box = Rect().Rect();
    scraps.clear();
    for (int index = 0; index < kScraps; ++index) {
        const bool fromLeft = index % 2 == 0;
        scraps.push_back({.position = box.At({fromLeft ? 0 : 1, 0.35f}),
                          .velocity = {Random::Range(100.f, 2000.f) * (fromLeft ? 1.f : -1.f),
                                       Random::Range(0.3f, 2.2f) * box.Size().y},
                          .color = kColors[std::size_t(index) % kColors.size()],
                          .angle = Random::Range(0.f, 2 * kPi),
                          .spin = Random::Range(1.5f, 4.f) * (index % 4 < 2 ? 1.f : -1.f)});
    }
}

void Confetti::Update() {
    const float seconds = Time::Delta();
    const Ui::Box box = Rect().Rect();
    for (Scrap& scrap : scraps) {
        // The exponential makes the result independent of the frame rate: two steps of half the
        // length leave the same velocity as one.
        scrap.velocity = glm::mix(kDrift, scrap.velocity, std::exp(-kDrag * seconds));
        scrap.position += (scrap.velocity + Vector2(std::sin(scrap.angle) * kSway, 0)) * seconds;
        scrap.angle += scrap.spin * seconds;
        // The margin is the length of a scrap, more than it can reach from its centre at any
        // angle, so the jump happens out of view.
        if (scrap.position.y < box.min.y - kScrapSize.x) scrap.position.y = box.max.y + kScrapSize.x;
    }
}

void Confetti::Paint(Ui::Painter& painter) {
    const Ui::Box region = painter.SpriteRegion(Art::Skin::Rounded(4), kScrapSize, false);
    for (const Scrap& scrap : scraps) {
        const Vector2 along(std::cos(scrap.angle), std::sin(scrap.angle));
        // The paper also tumbles, which narrows it.
        const float tumble = 0.25f + 0.75f * std::abs(std::cos(scrap.angle * 1.7f));
        const Vector2 x = along * kScrapSize.x / 2.f;
        const Vector2 y = Vector2(-along.y, along.x) * tumble * kScrapSize.y / 2.f;
        const Vector2 at = scrap.position;
        painter.Draw({at - x - y, at - x + y, at + x + y, at + x - y}, region, scrap.color * color);
    }
}

} // namespace Tovrin::Parkora
