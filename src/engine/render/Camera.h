#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// An orthographic view along its node's forward axis, filling the screen. It sees from its
/// node's place to `kFar` ahead. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    static constexpr float kFar = 200;

    /// The camera enabled last; nothing when none is.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }

    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    Ray ScreenPointToRay(Vector2 point) const;
    /// The z of the answer is the distance ahead of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    /// From the world to clip space.
    Matrix ViewProjection() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float PixelsPerUnit() const;

    float orthographicSize = 5;
    Color background = Rgb(0x26305a);
};

} // namespace Engine
