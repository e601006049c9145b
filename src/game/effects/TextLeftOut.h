#pragma once

#include "engine/ui/Label.h"
#include "game/GameEvents.h"

namespace Tovrin::Parkora {

/// The sign that counts the passengers who have yet to board.
class TextLeftOut : public Component {
public:
    static void AddTo(Node& scene, Vector3 position);

private:
    void OnEnable() override;
    void ChangeText(GameEvents::OnClientLeftEvent onClientLeftEvent);

    Ref<Ui::Label> text;
};

} // namespace Tovrin::Parkora
