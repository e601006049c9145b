/*
 * Converts between world, screen and clip space for an orthographic view, and keeps the enabled
 * cameras in the order they were enabled. All conversions share the scale from PixelsPerUnit, so
 * they agree with what is drawn.
 */
#include "engine/render/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/host/Screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
};

} // namespace

Camera* Camera::Main() {
    const auto& enabled = PerRun<Cameras>().enabled;
    return enabled.empty() ? nullptr : enabled.back().Get();
}

void Camera::OnEnable() {
    PerRun<Cameras>().enabled.emplace_back(this);
}

// When the main camera goes, the one enabled before it takes over.
void Camera::OnDisable() {
    std::erase(PerRun<Cameras>().enabled, Ref<Camera>(this));
}

// A screen 600 pixels high with a size of 5 shows 10 units, at 60 pixels each.
float Camera::PixelsPerUnit() const {
    return float(Screen::Height()) / (2 * orthographicSize);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return {ScreenToWorldPoint({point, 0}), Owner().Forward()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    // The conjugate undoes the rotation, as the quaternion has unit length.
    const Vector3 view = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    return {Vector2(view) * PixelsPerUnit() + Screen::Size() / 2.f, view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector3 view((Vector2(point) - Screen::Size() / 2.f) / PixelsPerUnit(), point.z);
    return Owner().Position() + Owner().Rotation() * view;
}

Matrix Camera::ViewProjection() const {
    const Vector2 half = Screen::Size() / (2 * PixelsPerUnit());
    const Matrix view =
        glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
    // Depth runs from -1 at the camera to 1 at `kFar`.
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.f, kFar) * view;
}

} // namespace Engine
