#pragma once

#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// A passenger who only stands about on the home map.
class PassengerHome : public Component {
public:
    static void Build(Node& node);

    Ref<Animator> anim;
    /// Optional.
    Ref<MeshRenderer> skin;

    void SetAnim(std::string_view nameAnim) { anim->SetTrigger(nameAnim); }
    Ref<MeshRenderer> GetSkinnedMeshRenderer() const { return skin; }
};

/// Brings the town behind the home screen to life: it places the passengers and turns the clock.
class MapHome : public Component {
public:
    struct ItemInfo {
        Ref<Node> position;
        TexturePtr texture;
        std::string animation;
    };

    Template passengerHome;
    std::vector<ItemInfo> items;
    Ref<Node> bowOclock;

private:
    void Start() override;
};

/// The town, its camera and its `MapHome`.
MapHome& AddMapHome(Node& scene);

} // namespace Tovrin::Parkora
