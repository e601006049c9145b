#pragma once

#include "engine/scene/Node.h"
#include "services/AdNetwork.h"
#include "services/local/Journal.h"
#include "services/local/Settings.h"

namespace Services::Local {

/// What both stand-in networks do alike: load after a delay, show, and keep the journal. A
/// `format` is the journal's name for it, such as "Inter".
struct AdInventory {
    static constexpr double kStartSeconds = 0.1;
    static constexpr float kBannerHeightDp = 50;

    struct ShowEvents {
        Engine::Action opened, rewarded, closed;
        std::function<void(OptionalAdError)> failed;
    };

    /// What one impression pays, in US dollars.
    static double Revenue(std::string_view format);

    void Load(std::string_view format, const Journal::Arguments& arguments,
              std::function<void(OptionalAdError)> done) const;
    void ShowFullScreen(std::string_view format, bool loaded, ShowEvents events) const;

    std::string_view service;
    AdFill fill;
};

/// One banner or rectangle, on screen while it is loaded and not hidden.
class AdBox {
public:
    using Position = std::variant<ScreenEdge, glm::ivec2>;

    AdBox(AdInventory inventory, Engine::Vector2 size, Position position)
        : inventory(inventory), size(size), position(position) {}

    std::string_view Format() const { return size.x > 3 * size.y ? "Banner" : "MRec"; }
    float HeightDp() const { return size.y; }

    void OnLoaded();
    void SetHidden(bool hide);
    void Destroy();

private:
    void Refresh();

    AdInventory inventory;
    Engine::Vector2 size;
    Position position;
    bool loaded = false;
    bool hidden = false;
    Engine::Ref<Engine::Node> view;
};

} // namespace Services::Local
