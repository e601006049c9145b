#pragma once

#include "art/Models.h"

namespace Art {

/// Composes a backdrop that never moves, as one solid mesh and one of shadows. Places are (x, z).
class Scenery {
public:
    static constexpr Color kGrass = Engine::Rgb(0x9fdf7c);
    static constexpr Color kPaving = Engine::Rgb(0xf6ead0);
    static constexpr Color kKerb = Engine::Rgb(0xe2cfa4);

    /// `detail` is that of the foliage, which takes most of the triangles.
    explicit Scenery(int detail = 3) : detail(detail) {}

    /// Flat ground just below y = 0. A higher layer, up to 4, covers a lower one.
    void Ground(Vector2 from, Vector2 to, Color color, int layer, float radius = 0);
    /// A border of that width around a rounded rectangle, which it leaves bare.
    void Surround(Vector2 from, Vector2 to, float radius, float width, Color color, int layer);
    /// A strip of ground wider than any screen.
    void Band(float fromZ, float toZ, Color color, int layer = 0);
    void Road(float fromZ, float toZ);
    void Crossing(float x, float fromZ, float toZ);
    /// Scatters paler stones over paving.
    void Flagstones(Vector2 from, Vector2 to);
    /// Grass within a kerb.
    void Lawn(Vector2 from, Vector2 to);

    void Tree(Vector2 place, float scale = 1);
    void Bush(Vector2 place, float scale = 1);
    void Flowers(Vector2 place, Color color);
    void Bench(Vector2 place);
    void Lamp(Vector2 place);
    /// `place` is the middle of the front wall, which faces -z.
    void House(Vector2 place, Vector3 size, Color wall, Color roof);
    void Tower(Vector2 place, float width, float height, Color wall, Color roof);

    Node& AddTo(Node& parent, std::string name) const;

private:
    void Begin(Vector2 place, float scale = 1);
    void Shadow(Vector2 middle, Vector2 size, float radius);
    void Walls(Vector2 place, Vector3 size, Color wall);
    void Opening(Vector2 middle, Vector2 size, Color color);
    void Roof(Vector3 size, float ridgeHalf, float rise, Color color);

    int detail;
    MeshBuilder solid;
    MeshBuilder shadows;
};

} // namespace Art
