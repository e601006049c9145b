#pragma once

#include "art/Models.h"

/// The two backdrops. Each fills every screen from 9:20 to 9:16.
namespace Art {

/// How to look at a backdrop. Its commonest ground is not drawn: the camera's background shows there.
struct View {
    Vector3 position;
    Vector3 euler;
    Color background;
};

View LevelView();
/// The car park, the road, the parking row (without its slots) and the passengers' square.
Node& AddLevelStage(Node& parent);

struct HomeMap {
    Node& node;
    /// A growing local z angle turns a hand clockwise.
    Node& minuteHand;
    Node& hourHand;
    /// Nodes under `node`, placed, turned and scaled for a passenger each.
    std::vector<Node*> passengerSpots;
};

/// The town square with its traffic, and a camera that frames it on any screen.
HomeMap AddHomeMap(Node& parent);

} // namespace Art
