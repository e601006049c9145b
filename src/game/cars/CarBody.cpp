/*
 * Draws a car and keeps its looks apart from the node that moves it. AddTo builds a closed and an
 * open model, and LoadMesh must then give them the meshes, textures and attachment points of the
 * actual car. ShowParked chooses which model is seen. Follow runs every frame and lets the body
 * trail the car's turns and ease to full size when parked, while Settle drops that lag and starts
 * it afresh. Punches act on the inner visual node, so they do not clash with the rotation and
 * scale that Follow writes to the body.
 */
#include "game/cars/CarBody.h"

#include "art/Effects.h"
#include "engine/time/Time.h"
#include "game/data/CarSkinData.h"
#include "game/data/Geometry.h"

#include <glm/gtc/quaternion.hpp>

namespace Tovrin::Parkora {
namespace {

constexpr int kClosed = CarSkinData::kCarParkRow;
constexpr int kOpen = CarSkinData::kParkedRow;

/// Each second, the gap to the car's own heading and size shrinks by e to this power.
constexpr float kFollowRate = 22;

constexpr Vector3 kClosedShift{Geometry::kCarBoxShift.x, 0, Geometry::kCarBoxShift.z};
constexpr float kSitPunch[]{0.15f, 0.10f, 0.05f};
constexpr float kOutlineWidth = 5;

/// The glow under the key, for each car type.
constexpr Vector3 kGlowPosition[]{{0, -0.3f, -0.73f}, {0, -0.25f, -1.44f}, {0, -0.24f, -1.98f}};
constexpr Vector3 kGlowScale[]{{0.8125f, 1, 0.70788f}, {1, 1, 0.8496819f}, {1, 1, 1}};

} // namespace

CarBody& CarBody::AddTo(Node& car) {
    auto& body = car.AddChild("Body").Add<CarBody>();
    Node& visual = *(body.visual = body.Owner().AddChild("Visual"));
    // Any mesh serves as a filler here, because LoadMesh replaces it.
    const MeshPtr anyCar = Art::ClosedCarMesh(Art::CarSize::Small);
    body.meshRender = {Art::AddModel(visual, "Closed", anyCar), Art::AddModel(visual, "Open", anyCar)};
    body.bow =
        Art::AddModel(body.meshRender[kClosed]->Owner(), "Arrow", Art::CarArrowMesh(Art::CarSize::Small));
    body.shadow = Art::AddShadow(visual, Art::CarShadowMesh(Art::CarSize::Small));
    body.keyParents = {body.Owner().AddChild("KeyPointClosed"), body.Owner().AddChild("KeyPointOpen")};

    body.smokeFx = visual.AddChild("Smoke").Add<ParticleSystem>(Art::SmokeEffect()).Owner();
    body.smokeFx->SetActive(false);
    return body;
}

void CarBody::LoadMesh(const CarModel& model, ColorType color) {
    carType = model.carTypeService;
    for (const int row : {kClosed, kOpen}) {
        const auto [mesh, texture] = model.LoadSkin(color, row);
        meshRender[row]->SetMesh(mesh);
        meshRender[row]->LastMaterial().mainTexture = texture;
    }

    const Art::CarSize size = Geometry::SizeOf(carType);
    bow->SetMesh(Art::CarArrowMesh(size));
    shadow->SetMesh(Art::CarShadowMesh(size));
    smokeFx->SetLocalPosition(Art::CarExhaustPoint(size));
    // The key points hang on the body and not on the shifted visual, so the closed one adds the
    // shift itself. The open model is not shifted, and its point needs none.
    keyParents[kClosed]->SetLocalPosition(kClosedShift + Art::CarRoofPoint(size) + kUp * 0.6f);
    keyParents[kOpen]->SetLocalPosition(Art::CarBonnetPoint(size) + kUp * 1.5f);
    // Applies the present state again, so that only one of the two models shows.
    ShowParked(parked);
}

void CarBody::ShowParked(bool parked) {
    this->parked = parked;
    meshRender[kClosed]->Owner().SetActive(!parked);
    meshRender[kOpen]->Owner().SetActive(parked);
    visual->SetLocalPosition(parked ? Vector3() : kClosedShift);
    // The glow exists only after ShowGlow has run.
    if (blinkFx) blinkFx->SetActive(!parked);
}

void CarBody::ChangeMaterial() {
    // A swap, so a second call puts the two materials back in their first order.
    if (carType == CarType::Slot10 && meshRender[kOpen]->Materials().size() >= 2)
        meshRender[kOpen]->SwapMaterials(0, 1);
}

void CarBody::LoadShader(std::string_view name) {
    // Covers the two car models only; the arrow and the shadow keep their own shaders.
    for (const Ref<MeshRenderer>& renderer : meshRender) {
        for (Material* material : renderer->Materials()) {
            material->SetShader(name);
            material->SetColor(Material::kOutlineColor, kWhite);
            material->SetFloat(Material::kOutlineWidth, kOutlineWidth);
        }
    }
}

// Uses the car's rotation and not the trailing one of the body, so a seat does not drift while the
// body catches up. The car's scale is left out.
Vector3 CarBody::SeatPoint(int index) const {
    const Node& car = *Owner().Parent();
    return car.Position() + car.Rotation() * Art::CarSeatPoints(Geometry::SizeOf(carType)).at(index);
}

void CarBody::ShowGlow() {
    if (blinkFx) return;
    blinkFx = KeyParent(false).AddChild("Glow", kGlowPosition[int(carType)]);
    blinkFx->SetLocalScale(kGlowScale[int(carType)]);
    // The halo itself sits back under the key, whatever the offset of its holder.
    Node& halo = blinkFx->AddChild("Halo");
    halo.SetPosition(KeyParent(false).Position());
    halo.Add<ParticleSystem>(Art::GlowEffect());
}

void CarBody::Punch() {
    // A punch that is cut short leaves the scale part-way, so it is reset to 1; otherwise quick
    // punches would add up.
    Tweens::Kill(*visual);
    visual->SetLocalScale(1);
    Tweens::PunchScale(*visual, {0, -kSitPunch[int(carType)], 0}, 0.2f, 1, 1);
}

void CarBody::HighLight() {
    // A second call would stack another endless loop on each material.
    if (std::exchange(highlighting, true)) return;
    for (Material* material : meshRender[kClosed]->Materials())
        Tweens::Value(*material, 1.f, 0.9f, 0.3f, [material](float alpha) {
            material->color.a = alpha;
        }).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void CarBody::StopHighLight() {
    if (!std::exchange(highlighting, false)) return;
    for (Material* material : meshRender[kClosed]->Materials()) {
        Tweens::Kill(*material);
        // The kill may leave the alpha anywhere between 0.9 and 1.
        material->color = kWhite;
    }
}

void CarBody::SmokeVFX(bool isActive, float timeDeactive) {
    // Cancels a stop that is still pending, which would otherwise cut off smoke that was started
    // again.
    smokeStop.Kill();
    if (isActive)
        smokeFx->SetActive(true);
    else
        smokeStop =
            Tweens::DelayedCall(*this, timeDeactive, [this] { smokeFx->SetActive(false); }).SetRealTime();
}

Routine CarBody::Follow() {
    // Held for the whole routine, so the body must stay under the same car while it runs.
    const Node& car = *Owner().Parent();
    Quaternion rotation = car.Rotation();
    Vector3 size = car.WorldScale();
    while (true) {
        // After the tweens, so that no frame shows a turn of the car that the body has not undone.
        co_await Wait::EndOfFrame();
        // At 60 frames a second this closes about 31% of the gap each frame.
        const float share = 1 - std::exp(-kFollowRate * Time::Delta());

        // While the hold is set, the body keeps its heading until the car's z drops below the
        // limit; after that it follows again.
        if (holdAboveZ && car.Position().z < *holdAboveZ) holdAboveZ.reset();
        if (const Quaternion goal = car.Rotation(); rotation != goal) {
            if (!holdAboveZ) rotation = glm::slerp(rotation, goal, share);
            // Slerp only comes near its goal, so the last bit is snapped and the work stops. The
            // absolute value is needed because a quaternion and its negative are the same
            // rotation.
            if (std::abs(glm::dot(rotation, goal)) > 0.999999f) rotation = goal;
            Owner().SetRotation(rotation);
        }

        // `size` is the world size to show, and dividing by the car's scale cancels what the body
        // inherits. A car parked at scale 0.8 starts with a body scale of 1 and ends at 1.25,
        // which is a world size of 1.
        size = parked ? glm::mix(size, Vector3(1), share) : car.WorldScale();
        const Vector3 scale = parked ? size / car.WorldScale() : Vector3(1);
        if (scale != Owner().LocalScale()) Owner().SetLocalScale(scale);
    }
}

void CarBody::Settle() {
    Owner().SetLocalRotation({});
    Owner().SetLocalScale(1);
    // The old routine still holds the former heading and size; a new one takes both from the car
    // as it stands now.
    StopAllRoutines();
    if (Owner().IsActive()) StartRoutine(Follow());
}

} // namespace Tovrin::Parkora
