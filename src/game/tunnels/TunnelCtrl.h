#pragma once

#include "engine/ui/Label.h"
#include "game/GameEvents.h"

#include <deque>

namespace Tovrin::Parkora {

/// A tunnel with a line of hidden cars. Each car of the line that leaves lets out the next.
class TunnelCtrl : public Component {
public:
    static void Build(Node& node);

    /// Takes the place of tunnel `id` of the level and, unless `isTool`, hides its line.
    void OnInit(bool isTool, int id);

    int TunnelID() const { return tunnelID; }
    int CounCarInTunnel() const { return int(carInTunnel.size()); }
    /// Where a released car comes to rest.
    Vector3 TargetInit() const;

private:
    void OnEnable() override;
    void OnDisable() override { carInTunnel.clear(); }

    void TunnelExecuteHandler(const GameEvents::OnUseTunnelEvent& e);
    void LoadText();

    int tunnelID = 0;
    std::deque<Ref<CarCtrl>> carInTunnel;
    Ref<Ui::Label> textCount;
};

} // namespace Tovrin::Parkora
