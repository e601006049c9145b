#pragma once

#include "engine/scene/Node.h"
#include "services/AdNetwork.h"

#include <variant>

/// What the stand-in ad networks draw. It lies over all of the game and survives scene loads.
namespace Services::Local::AdViews {

/// A banner or rectangle of `size` dp, at an edge or with its top left corner at a point.
Engine::Node& ShowBox(std::string_view network, Engine::Vector2 size,
                      std::variant<ScreenEdge, glm::ivec2> position);

/// A full-screen card, which pauses the game until it is closed. With `rewardSeconds` it counts
/// down, and `closed` is told whether it ran out.
void ShowCard(std::string_view network, std::string_view title, std::optional<double> rewardSeconds,
              std::function<void(bool earned)> closed);
bool IsCardShowing();

void ShowConsentForm(std::function<void(bool accepted)> answered);

void Remove(const Engine::Ref<Engine::Node>& view);

} // namespace Services::Local::AdViews
