/*
 * Measures a level from above and reduces it to a puzzle of which car blocks or releases which.
 * The Lot constructor places the tunnels first, because a car waiting inside one is put at its
 * mouth, then the cars, and last compares them in pairs. A Footprint stores the visible body and
 * its scale, and derives pivot, collider and swept ground from these on demand.
 */
#include "levels/Lot.h"

#include "art/Props.h"
#include "game/data/Geometry.h"

#include <limits>

namespace Tovrin::Parkora::Levels {
namespace {

using namespace Geometry;

constexpr float kAcrossTheStage = 40;
// At scale 1: how deep collision volumes must meet for the block to be plain.
constexpr float kPlainOverlap = 0.1f;

/// A car's or a tunnel's own (x, z) as a world offset. Its own +z points against its heading.
Vector2 Turned(Vector3 local, Vector2 heading) {
    return -RightOf(heading) * local.x - heading * local.z;
}

/// How far `box` drives until it touches the line that lies `offset` along `normal`.
float DistanceTo(const Box& box, Vector2 normal, float offset) {
    // The part of each unit driven that brings the box nearer to the line. With a gap of 2, a box
    // heading straight at it drives 2, and one at 60 degrees to the normal drives 2 / 0.5 = 4.
    const float approach = glm::dot(box.heading, normal);
    if (approach < 1e-4f) return std::numeric_limits<float>::infinity();
    return std::max(0.f, (offset - glm::dot(box.center, normal) - box.Reach(normal)) / approach);
}

} // namespace

float WorldScale(int level) {
    return CarScale(level) * CarParkScale(level).x;
}

Footprint Footprint::Of(CarType type, Vector2 pivot, Vector2 heading, float scale) {
    return {{pivot + Turned(kCarBoxShift, heading) * scale, heading, Art::kCarWidth * scale,
             Art::CarLength(SizeOf(type)) * scale},
            scale};
}

Box Footprint::Collider() const {
    return body.Grown(-kCarBoxShrink / 2 * scale);
}

Vector2 Footprint::Pivot() const {
    return body.center - Turned(kCarBoxShift, body.heading) * scale;
}

Box Footprint::WayOut() const {
    return body.Swept(kAcrossTheStage);
}

std::vector<Box> Footprint::Lanes() const {
    const Box box = Collider();
    const float side = std::min(DistanceTo(box, {1, 0}, kSideEdge), DistanceTo(box, {-1, 0}, kSideEdge));
    const float bottom = DistanceTo(box, {0, -1}, -kBottomEdge);
    // A car that gets to the entry before it meets an edge is never turned, so it has no lanes.
    if (DistanceTo(box, {0, 1}, kParkingEntry) < std::min(side, bottom)) return {};

    const auto turnedTo = [&](Vector2 heading) {
        const Vector2 pivot = Pivot() + body.heading * std::min(side, bottom);
        return Footprint{{pivot + Turned(kCarBoxShift, heading) * scale, heading, body.width, body.length},
                         scale};
    };
    if (side <= bottom) return {turnedTo({0, 1}).WayOut()};

    // From the bottom edge the car may go either way, so both are covered, each with the lane
    // after its next turn. A sideways car meets a side edge first, so the inner call returns
    // exactly one lane and goes no deeper.
    std::vector<Box> lanes;
    for (const float way : {-1.f, 1.f}) {
        const Footprint turned = turnedTo({way, 0});
        lanes.push_back(turned.WayOut());
        lanes.push_back(turned.Lanes().front());
    }
    return lanes;
}

Encounter Meet(const Footprint& driver, const Footprint& other) {
    if (!driver.WayOut().Overlaps(other.body)) return Encounter::Clear;
    // The margin follows the driver's scale: at 0.5 it is 0.05. Contact that this narrower core
    // misses is a graze.
    const Box core = driver.Collider().Grown(-kPlainOverlap * driver.scale).Swept(kAcrossTheStage);
    return core.Overlaps(other.Collider()) ? Encounter::Blocked : Encounter::Graze;
}

Box TunnelBody(Vector2 position, Vector2 heading) {
    return {position, heading, Art::kTunnelSize.x * kTunnelScale, Art::kTunnelSize.z * kTunnelScale};
}

Footprint AtMouth(const Box& tunnel, CarType type, float scale) {
    return Footprint::Of(type, tunnel.center + Turned(kTunnelMouth, tunnel.heading), tunnel.heading, scale);
}

Lot::Lot(const LevelInfo& info, int level) {
    for (const ObstacleData& tunnel : info.tunnelDatas)
        tunnels.push_back(TunnelBody(Flat(tunnel.position), -Flat(tunnel.rotate * kForward)));

    for (const CarModel& car : info.carModels) {
        tunnelOf.push_back(car.isHideInTunnel ? car.linkTunnelID : 0);
        // The first car of a tunnel line stands where its record says, later ones at the mouth.
        // Scale 1 will do there, since Pivot() takes off the same shift that Of() put on.
        const Vector2 pivot = car.isHideInTunnel && car.sortInTunnel > 1
                                  ? AtMouth(tunnels[car.linkTunnelID - 1], car.carTypeService, 1).Pivot()
                                  : Flat(car.position * CarParkScale(level));
        cars.push_back(Footprint::Of(car.carTypeService, pivot, -Flat(car.direction), WorldScale(level)));
    }

    for (int a = 0; a < std::ssize(cars); ++a) {
        const CarModel& record = info.carModels[a];
        Puzzle::Car& car = puzzle.cars.emplace_back(Puzzle::Car{record.groupCar, record.countService});
        const Box way = cars[a].Collider().Swept(kAcrossTheStage);
        for (int b = 0; b < std::ssize(cars); ++b) {
            // Cars of one line never block each other. Instead, the one with order 1 releases the
            // one with order 2, and so on.
            if (Coexist(a, b)) {
                if (way.Overlaps(cars[b].Collider())) car.blockers |= Only(b);
            } else if (info.carModels[b].sortInTunnel == record.sortInTunnel + 1) {
                car.releases = b;
            }
        }
    }
    for (const ClientModel& client : info.clientModels)
        puzzle.queue.push_back(client.groupColor);
}

} // namespace Tovrin::Parkora::Levels
