#pragma once

#include "core/Singleton.h"
#include "game/passengers/ClientCtrl.h"

#include <deque>

namespace Tovrin::Parkora {

/// The queue of passengers, its boarding, and the check for a loss.
///
/// For each colour, the passengers yet to board always equal the unclaimed seats. They are those
/// in the queue, those that a booster has conjured, and those not made yet.
class ClientManager : public SingletonBehaviour<ClientManager> {
public:
    using Clients = std::vector<Ref<ClientCtrl>>;

    ClientManager() = default;
    /// `paths` is the queue from its tail to its head, and `pathsJoinCar` the way on to the slots.
    ClientManager(Template clientCtrlPrefab, std::vector<Vector3> paths, std::vector<Vector3> pathsJoinCar)
        : clientCtrlPrefab(std::move(clientCtrlPrefab)), paths(std::move(paths)),
          pathsJoinCar(std::move(pathsJoinCar)) {}

    /// Counts the level's passengers; they walk in half a second later.
    void OnInit();

    /// The queue, head first.
    const Clients& ClientCtrls() const { return clientCtrls; }
    /// The head's colour group; 0 when nobody waits.
    int HeadGroupColor() const { return clientCtrls.empty() ? 0 : clientCtrls.front()->GroupColor(); }
    /// Those on their way to a car.
    const Clients& ClientCtrlMoveCar() const { return clientCtrlMoveCar; }
    void RemoveClientJoinCarInManger(Ref<ClientCtrl> client) { std::erase(clientCtrlMoveCar, client); }
    /// The way on from the head's place towards the slots.
    const std::vector<Vector3>& GetPathJoinCar() const { return pathsJoinCar; }
    /// The first `value` points of the queue's path, from its tail.
    std::vector<Vector3> GetPath(int value) const;

    int MaxClientInLevel() const { return maxClientInLevel; }
    /// How many have been made, and how many have yet to begin boarding.
    int CurrenCountClient() const { return currenCountClient; }
    int CurrenCountClientRemaining() const { return currenCountClientRemaining; }
    void SetCurrenCountClientRemaining(int count);
    /// The colour groups of all who have yet to begin boarding, head first.
    std::vector<int> GroupsYetToBoard() const;

    /// Boards the head if it fits the car, and checks for a loss a second later.
    void EnterCarEventHandler(const GameEvents::OnEnterCarEvent& e);

    // For the boosters

    /// Ordinary boarding waits while a booster has promised seats, and is resumed when the level
    /// is no longer busy: the head is tried, and the check for a loss follows.
    void HoldBoarding() { boardingHeld = true; }
    void ResumeBoarding();

    /// Makes one of the later passengers of colour group `index` now, outside the queue. Nothing
    /// when there is none left.
    Ref<ClientCtrl> SpawnArtificialClient(int index);
    void ClientJoinCarArtificial(Ref<ClientCtrl> client, Ref<CarCtrl> car);
    /// Closes the gaps in the queue and fills it up. All step to their places if `isCalculator`,
    /// and otherwise walk in anew.
    void SortAllClientInPath(bool isCalculator = true);

private:
    void OnEnable() override;

    void SetupAndShuffleColorTypeClient();
    void SpawnInitClient();
    void SpawnPerClient(bool isActive, int indexPath);
    void FillQueue(bool isActive);
    ClientCtrl& MakeClient();
    /// Takes one passenger of `group` off those not made yet, if the level has one left.
    bool SpeakFor(int group);
    Ref<ClientCtrl> MakeConjured(int group, Vector3 position, bool isActive);
    Ref<ClientCtrl> Conjure(int group, Vector3 position, bool isActive);
    int HeadIndex() const { return int(paths.size()) - 1; }

    /// Moves every waiting passenger one place up, as the head has left.
    void IncreaseIndexPathAll();
    void CalculatorClientPath();
    Routine DoPath(Ref<ClientCtrl> client, float time);
    void CalculatorAllPath();
    void SetRotateClient(int i);

    bool Board(Ref<ClientCtrl> client, Ref<CarCtrl> car, float timeJoin);
    bool BoardAnyCar(Ref<ClientCtrl> client, float timeJoin);
    void CheckJoinCar();
    void CheckLoseSoon();
    void ReviveHandler();

    Template clientCtrlPrefab;
    std::vector<Vector3> paths;
    std::vector<Vector3> pathsJoinCar;

    Clients clientCtrls;
    Clients conjured;
    /// The colour groups of the passengers that a revive has spoken for and not made yet.
    std::vector<int> awaited;
    Clients clientCtrlMoveCar;
    /// The colour groups of the passengers not made yet, in order.
    std::deque<int> colorTypeAllClient;
    int maxClientInLevel = 0;
    int currenCountClient = 0;
    int currenCountClientRemaining = 0;
    bool boardingHeld = false;
};

} // namespace Tovrin::Parkora
