/*
 * Assembles a playable level as a tree of nodes under one scene node. The constants and small
 * helpers fix where the bays, the queue and the signs stand; BuildLevel hands these places to the
 * managers, along with the templates for slots, cars, passengers, tunnels and the plane. The
 * managers are not given each other here, because the game code reaches them through their static
 * Instance.
 */
#include "game/LevelScene.h"

#include "art/Effects.h"
#include "art/Stages.h"
#include "game/boosters/PlaneCtrl.h"
#include "game/cars/Bounderis.h"
#include "game/cars/CarManager.h"
#include "game/effects/CameraTarget.h"
#include "game/effects/Emoji.h"
#include "game/effects/TextLeftOut.h"
#include "game/effects/TutorialManager.h"
#include "game/effects/VFXManager.h"
#include "game/keys/KeyCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/LevelCtrl.h"
#include "game/parking/SlotParkingManager.h"
#include "game/passengers/ClientManager.h"
#include "game/tunnels/ObstacleManager.h"
#include "game/tunnels/TunnelCtrl.h"

namespace Tovrin::Parkora {
namespace {

constexpr int kRegularSlots = 6;
constexpr float kQueueZ = 17.4f;
constexpr Vector3 kSign{-5.4f, 0, 17.3f};
constexpr Vector3 kKeyHome{-7.2f, 1.2f, 17.3f};
constexpr Vector3 kPlaneStart{13, 6, -8};

/// Bay 0 is the priority slot. The row just fits the narrowest screen.
Vector3 Bay(int index) {
    // The row is centred on x = 0: index 0 gives x = -6 and index 6 gives x = 6.
    return {-6 + 2 * float(index), 0, 13.6f};
}

/// From the tail: eight places down the screen, then twelve along the slots to the head.
std::vector<Vector3> QueuePath() {
    std::vector<Vector3> places;
    // z falls from 21.74 to 17.4, so the place pushed first is the very tail.
    for (int i = 7; i >= 0; --i)
        places.emplace_back(4.5f, 0, kQueueZ + 0.62f * float(i));
    // x falls from 3.86 to -3.4 at a fixed z, which makes twenty places with the head as the last
    // one.
    for (int i = 11; i >= 0; --i)
        places.emplace_back(-3.4f + 0.66f * float(i), 0, kQueueZ);
    return places;
}

template <class Manager, class... Arguments>
void AddManager(Node& scene, Arguments&&... arguments) {
    scene.AddChild(TypeName<Manager>()).template Add<Manager>(std::forward<Arguments>(arguments)...);
}

Node& AddConfetti(Node& scene) {
    Node& confetti = scene.AddChild("Confetti");
    // Built inactive, so that the cannons do not fire as soon as the level opens.
    confetti.SetActive(false);
    // The sign mirrors both the place (x = -6 or 6) and the tilt (-22 or 22 degrees).
    for (const float side : {-1.f, 1.f}) {
        Node& cannon = confetti.AddChild("Cannon", {side * 6, 0, -2});
        cannon.SetLocalEuler({20, 0, side * 22});
        cannon.Add<ParticleSystem>(Art::ConfettiEffect());
    }
    return confetti;
}

} // namespace

void BuildLevel(Node& scene) {
    Art::AddLevelStage(scene);
    const Art::View view = Art::LevelView();
    Node& camera = scene.AddChild("Camera");
    camera.Add<Camera>().SetBackground(view.background);
    camera.Add<CameraTarget>(view.position, view.euler);

    std::vector<Vector3> bays;
    // Starts at 1, because bay 0 is passed on its own as the priority slot.
    for (int index = 1; index <= kRegularSlots; ++index)
        bays.push_back(Bay(index));

    AddManager<GameCtrl>(scene, AddConfetti(scene));
    AddManager<SlotParkingManager>(scene, Template("Slot", SlotParking::Build), bays, Bay(0));
    AddManager<CarManager>(scene, Template("Car", CarCtrl::Build));
    AddManager<ClientManager>(scene, Template("Passenger", ClientCtrl::Build), QueuePath(),
                              std::vector<Vector3>{{-3.7f, 0, kQueueZ - 0.7f}});
    AddManager<ObstacleManager>(scene, Template("Tunnel", TunnelCtrl::Build),
                                Template("Plane", PlaneCtrl::Build), kPlaneStart);
    AddManager<EmojiManager>(scene);
    AddManager<LevelCtrl>(scene);

    AddBounderis(scene);
    CollectKeyManager::AddTo(scene, kKeyHome);
    TutorialManager::AddTo(scene);
    TextLeftOut::AddTo(scene, kSign);
    Node::Build("VFXManager", &scene, VFXManager::Build);
}

void RegisterGameResources() {
    Resources::RegisterTemplate(VFXManager::ResourcePath(), VFXManager::Build);
}

} // namespace Tovrin::Parkora
