#pragma once

#include "engine/assets/JsonField.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/data/Vocabulary.h"

namespace Tovrin::Parkora {

/// One car of a level. Its seats and direction vector are not stored: they follow from its types.
struct CarModel {
    struct Skin {
        MeshPtr mesh;
        TexturePtr texture;
    };

    int countService = 4;
    /// The colour group, from 1.
    int groupCar = 1;
    /// The tunnel's id and the place in its line, both from 1. The car in place 1 starts outside.
    int linkTunnelID = 0;
    int sortInTunnel = 0;
    /// The forward axis. The car drives the opposite way.
    Vector3 direction = kForward;
    Vector3 position;
    /// Counts only for `AnyDirection`.
    Quaternion rotation;
    CarType carTypeService = CarType::Slot4;
    /// The colour that the designer saw; the game draws its own.
    ColorType carColorType = ColorType::Red;
    DirectionType directionType = DirectionType::North;
    bool isHideInTunnel = false;

    void Read(const JsonField& json);

    /// The body of skin row `index`, and the paint.
    Skin LoadSkin(ColorType color, int index) const;
    int LoadCountService() const { return SeatsOf(carTypeService); }
    /// Sets `direction` from `directionType`; `rot` counts only for `AnyDirection`.
    void LoadDirection(const Quaternion& rot);
    /// How the car is turned in the car park.
    Quaternion Facing() const;

    // For the level tool.
    void LoadAlgorithmsDirection(AlgorithmsDirection algorithmsDirection);
    void LoadDirectionRandom();
    void LoadDirectionStraight();
    void LoadDirectionDiagonal();
    void SetCarDataFromTool1(Vector3 pos, int group, const Quaternion& rot,
                             AlgorithmsDirection algorithmsDirection, const LevelCtrl& level);
    void SetDataFromTool2(CarType carType, DirectionType directionType, Vector3 pos, int group,
                          const Quaternion& rot, const LevelCtrl& level, bool isInTunnel, int linkTunnel,
                          int sortTunnel);
};

} // namespace Tovrin::Parkora
