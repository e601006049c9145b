#pragma once

#include "game/data/LevelData.h"
#include "levels/Box.h"
#include "levels/Rules.h"

/// A level seen from above, measured as the game will set it up.
namespace Tovrin::Parkora::Levels {

inline Vector2 Flat(Vector3 v) {
    return {v.x, v.z};
}

/// A car's size in the world at a level number, with the scale of the car park.
float WorldScale(int level);

/// A car on the ground.
struct Footprint {
    Box body; ///< What the player sees. Its heading is the way that the car drives.
    float scale = 1;

    static Footprint Of(CarType type, Vector2 pivot, Vector2 heading, float scale);

    Box Collider() const;
    Vector2 Pivot() const;
    /// The ground that the body covers on its straight way out.
    Box WayOut() const;
    /// The ground that it may cover after an edge has turned it.
    std::vector<Box> Lanes() const;
};

enum class Encounter {
    Clear,   ///< Not even the bodies touch.
    Graze,   ///< Too close to call by eye.
    Blocked, ///< The collision volumes meet with room to spare.
};

/// What becomes of `driver` on its way out while `other` stands where it is.
Encounter Meet(const Footprint& driver, const Footprint& other);

Box TunnelBody(Vector2 position, Vector2 heading);
/// A car as it stands once that tunnel has released it.
Footprint AtMouth(const Box& tunnel, CarType type, float scale);

struct Lot {
    /// `info` must be sound (see `LevelFault`) and hold at most `kMaxCars` cars.
    Lot(const LevelInfo& info, int level);

    /// Whether two cars can be in the car park together; those of one tunnel line cannot.
    bool Coexist(int a, int b) const { return a != b && (!tunnelOf[a] || tunnelOf[a] != tunnelOf[b]); }

    std::vector<Footprint> cars; ///< Those in tunnels as they will stand once released.
    std::vector<int> tunnelOf;   ///< By car: the id of its tunnel, or 0.
    std::vector<Box> tunnels;
    Puzzle puzzle;
};

} // namespace Tovrin::Parkora::Levels
