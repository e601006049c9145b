/*
 * Fills the town behind the home screen with passengers and keeps its clock turning. AddMapHome
 * only records a spot, a texture and an animation for each passenger, and MapHome::Start later
 * creates them from the template. The items must therefore be complete before Start runs.
 */
#include "screens/home/MapHome.h"

#include "art/Passenger.h"
#include "art/Stages.h"
#include "engine/tween/Tween.h"

namespace Tovrin::Parkora {
namespace {

constexpr float kClockTurnSeconds = 7;

struct Bystander {
    int paint;
    const char* animation;
};
constexpr Bystander kBystanders[] = {{4, "Wave"}, {6, "Idle"}, {3, "Cheer"}, {1, "Idle"}, {5, "Wave"}};

} // namespace

void PassengerHome::Build(Node& node) {
    const Art::PassengerModel model = Art::AddPassenger(node);
    auto& passenger = node.Add<PassengerHome>();
    passenger.anim = model.animator;
    passenger.skin = model.skin;
}

void MapHome::Start() {
    // Each loop adds a full turn to the last, and linear easing keeps the hand from slowing down
    // at the seam.
    Tweens::LocalRotateBy(*bowOclock, {0, 0, 360}, kClockTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);

    for (const ItemInfo& item : items) {
        Node& node = passengerHome.Instantiate(&Owner());
        // Position and scale are copied as local values, so they fit only if the spot's parent has
        // the same transform as this node.
        node.SetLocalPosition(item.position->LocalPosition());
        node.SetRotation(item.position->Rotation());
        node.SetLocalScale(item.position->LocalScale());
        PassengerHome& passenger = *node.GetInChildren<PassengerHome>();
        passenger.SetAnim(item.animation);
        if (passenger.skin) passenger.skin->FirstMaterial().mainTexture = item.texture;
    }
}

MapHome& AddMapHome(Node& scene) {
    const Art::HomeMap town = Art::AddHomeMap(scene);
    auto& map = town.node.Add<MapHome>();
    map.passengerHome = Template("PassengerHome", PassengerHome::Build);
    map.bowOclock = town.minuteHand;
    for (Node* spot : town.passengerSpots) {
        // The item count before the push is the spot's index, and the table repeats: spot 0 takes
        // {4, "Wave"}, spot 4 takes {5, "Wave"}, and spot 5 starts again with the first.
        const auto& [paint, animation] = kBystanders[map.items.size() % std::size(kBystanders)];
        map.items.push_back({spot, Art::PaintTexture(paint), animation});
    }
    return map;
}

} // namespace Tovrin::Parkora
