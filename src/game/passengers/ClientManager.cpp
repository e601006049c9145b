/*
 * Feeds the level's passengers into a queue, boards them by colour and calls for the loss check. A
 * colour group waits in colorTypeAllClient until the queue, a booster or a revive takes it; its
 * passenger then stands in clientCtrls or conjured, and Board moves it to clientCtrlMoveCar until
 * it is seated. EnterCarEventHandler boards one head, steps the queue up and comes round again
 * through CheckJoinCar until a head finds no car. OnInit must run first, as it sets the total that
 * caps how many are made.
 */
#include "game/passengers/ClientManager.h"

#include "core/Yielder.h"
#include "game/cars/CarCtrl.h"
#include "game/data/LevelData.h"
#include "game/level/LevelCtrl.h"
#include "game/parking/SlotParkingManager.h"

#include <algorithm>

namespace Tovrin::Parkora {
namespace {

// Must stay below kFirstFillDelay: the first fill makes nobody while the colour list is empty.
constexpr float kColorListDelay = 0.4f;
constexpr float kFirstFillDelay = 0.5f;
constexpr float kWalkInInterval = 0.1f;
constexpr float kStepTime = 0.3f;
constexpr float kNextHeadDelay = 0.1f;
constexpr float kLoseCheckDelay = 1;

/// The first twelve stand in the row beside the slots; the rest come down the screen.
constexpr int kFrontRow = 12;

constexpr float kBoardingTime = 0.7f;
constexpr float kBoosterBoardingTime = 1;
constexpr float kConjuredWaitZ = 19;

constexpr float kReviveBoardingTime = 0.6f;
constexpr float kReviveInterval = 0.1f;
constexpr int kMostRevivedSeats = 30;
// Indexes `paths` directly, so the queue's path needs at least five points.
constexpr int kRevivePathIndex = 4;

template <class Groups>
bool RemoveFirst(Groups& groups, int group) {
    const auto found = std::ranges::find(groups, group);
    if (found == groups.end()) return false;
    groups.erase(found);
    return true;
}

/// Brings equal groups together, the rarest first; ties keep the order of first occurrence.
std::vector<int> RarestFirst(const std::vector<int>& groups) {
    std::vector<int> sorted = groups;
    // Sorts by the pair of count and first position, both read from `groups` because `sorted` is
    // being rearranged. For {3, 1, 3, 2}, group 3 gets (2, 0), 1 gets (1, 1) and 2 gets (1, 3),
    // which gives {1, 2, 3, 3}.
    std::ranges::sort(sorted, {}, [&](int group) {
        return std::pair(std::ranges::count(groups, group),
                         std::ranges::find(groups, group) - groups.begin());
    });
    return sorted;
}

} // namespace

void ClientManager::OnEnable() {
    AddListener<GameEvents::OnEnterCarEvent>(*this, &ClientManager::EnterCarEventHandler);
    AddListener<GameEvents::OnGameRevive>(*this, &ClientManager::ReviveHandler, false);
}

void ClientManager::OnInit() {
    maxClientInLevel = LevelCtrl::Instance()->Info().CountClientLevel();
    SetCurrenCountClientRemaining(maxClientInLevel);
    currenCountClient = 0;
    CallLater("SetupAndShuffleColorTypeClient", kColorListDelay,
              [this] { SetupAndShuffleColorTypeClient(); });
    CallLater("SpawnInitClient", kFirstFillDelay, [this] { SpawnInitClient(); });
}

void ClientManager::SpawnInitClient() {
    FillQueue(false);
    CalculatorClientPath();
}

// Despite the name, the order is the level's own.
void ClientManager::SetupAndShuffleColorTypeClient() {
    for (const ClientModel& client : LevelCtrl::Instance()->Info().clientModels)
        colorTypeAllClient.push_back(client.groupColor);
}

void ClientManager::SetCurrenCountClientRemaining(int count) {
    currenCountClientRemaining = count;
    Dispatch(GameEvents::OnClientLeftEvent{count});
}

std::vector<int> ClientManager::GroupsYetToBoard() const {
    std::vector<int> groups;
    // Until the delayed call has run, the colour list is still empty, so the level's own records
    // stand in for it.
    if (HasCall("SetupAndShuffleColorTypeClient"))
        for (const ClientModel& client : LevelCtrl::Instance()->Info().clientModels)
            groups.push_back(client.groupColor);
    for (const Clients* clients : {&clientCtrls, &conjured})
        for (const Ref<ClientCtrl>& client : *clients)
            groups.push_back(client->GroupColor());
    groups.insert(groups.end(), awaited.begin(), awaited.end());
    groups.insert(groups.end(), colorTypeAllClient.begin(), colorTypeAllClient.end());
    return groups;
}

ClientCtrl& ClientManager::MakeClient() {
    ++currenCountClient;
    return *clientCtrlPrefab.Instantiate(&Owner()).Get<ClientCtrl>();
}

void ClientManager::SpawnPerClient(bool isActive, int indexPath) {
    if (currenCountClient >= maxClientInLevel || colorTypeAllClient.empty()) return;
    // Read before MakeClient counts up, so ids start at 0.
    const int id = currenCountClient;
    clientCtrls.emplace_back(MakeClient())
        ->OnInit(paths[0], isActive, id, indexPath, colorTypeAllClient.front());
    colorTypeAllClient.pop_front();
}

void ClientManager::FillQueue(bool isActive) {
    // Relies on the waiting passengers filling the places nearest the head without gaps. With 20
    // points and 17 waiting, it starts at 19 - 17 = 2 and fills places 2, 1 and 0, so the
    // newcomers join in order behind the rest.
    for (int index = HeadIndex() - int(clientCtrls.size()); index >= 0; --index)
        SpawnPerClient(isActive, index);
}

bool ClientManager::SpeakFor(int group) {
    // Awaited passengers count as made, since their places in the total are already promised: with
    // 40 in the level, 38 made and 2 awaited, nothing more is granted. The total is tested first,
    // so a refusal for that reason leaves the colour list untouched.
    return currenCountClient + std::ssize(awaited) < maxClientInLevel &&
           RemoveFirst(colorTypeAllClient, group);
}

Ref<ClientCtrl> ClientManager::MakeConjured(int group, Vector3 position, bool isActive) {
    conjured.emplace_back(MakeClient())->InitArtificial(group, isActive, position);
    return conjured.back();
}

Ref<ClientCtrl> ClientManager::Conjure(int group, Vector3 position, bool isActive) {
    return SpeakFor(group) ? MakeConjured(group, position, isActive) : nullptr;
}

Ref<ClientCtrl> ClientManager::SpawnArtificialClient(int index) {
    const Ref<ClientCtrl> client = Conjure(index, paths[0], true);
    if (!client) return nullptr;
    client->SetRotation(-180);
    client->MoveToNextSlot({paths[0].x, paths[0].y, kConjuredWaitZ}, 2);
    return client;
}

void ClientManager::SortAllClientInPath(bool isCalculator) {
    // Renumbers by position in the list, which closes the gaps left by boarders from the middle.
    // FillQueue needs this done first, as it numbers newcomers from the queue's length.
    for (int i = 0; i < std::ssize(clientCtrls); ++i)
        clientCtrls[i]->SetCurrentIndexInPath(HeadIndex() - i);
    FillQueue(true);
    isCalculator ? CalculatorAllPath() : CalculatorClientPath();
}

void ClientManager::IncreaseIndexPathAll() {
    for (int i = 0; i < std::ssize(clientCtrls); ++i) {
        clientCtrls[i]->SetCurrentIndexInPath(clientCtrls[i]->CurrentIndexInPath() + 1);
        SetRotateClient(i);
    }
}

void ClientManager::CalculatorClientPath() {
    for (int i = 0; i < std::ssize(clientCtrls); ++i) {
        SetRotateClient(i);
        StartRoutine(DoPath(clientCtrls[i], kWalkInInterval * float(i)));
    }
}

Routine ClientManager::DoPath(Ref<ClientCtrl> client, float time) {
    co_await Yielder::Wait(time);
    // The queue may have stepped meanwhile, so the passenger's place is read only now.
    if (client->JoiningCar()) co_return;
    // GetPath takes a number of points, not an index: place 3 needs points 0 to 3, hence 4.
    const std::vector<Vector3> path = GetPath(client->CurrentIndexInPath() + 1);
    // One who already stands in the queue goes on from there, rather than back to its tail.
    const auto nearest = std::ranges::min_element(
        path, {}, [&](const Vector3& point) { return glm::distance(point, client->Owner().Position()); });
    client->DoPath({nearest, path.end()});
}

std::vector<Vector3> ClientManager::GetPath(int value) const {
    return {paths.begin(), paths.begin() + std::clamp(value, 0, int(paths.size()))};
}

void ClientManager::CalculatorAllPath() {
    for (int i = 0; i < std::ssize(clientCtrls); ++i) {
        ClientCtrl& client = *clientCtrls[i];
        // One who has yet to walk in stays out of sight until its turn.
        if (client.Owner().IsActive()) client.MoveToNextSlot(paths[client.CurrentIndexInPath()], kStepTime);
        SetRotateClient(i);
    }
}

void ClientManager::SetRotateClient(int i) {
    // Depends on the position in the queue, not on the path index, so it is set again whenever the
    // queue steps: whoever moves from position 12 to 11 turns from -180 to -90.
    clientCtrls[i]->SetRotation(i < kFrontRow ? -90 : -180);
}

// `client` is taken by value because callers pass elements of clientCtrls, and a reference to one
// would not survive the erase below.
bool ClientManager::Board(Ref<ClientCtrl> client, Ref<CarCtrl> car, float timeJoin) {
    // CanJoinCar is more than a test: on success the seat is claimed and the walk has begun, so
    // the lists must follow.
    if (!client->CanJoinCar({car, timeJoin})) return false;
    std::erase(clientCtrls, client);
    std::erase(conjured, client);
    clientCtrlMoveCar.push_back(client);
    return true;
}

bool ClientManager::BoardAnyCar(Ref<ClientCtrl> client, float timeJoin) {
    return Board(client, SlotParkingManager::Instance()->GetCarCtrlForColor(client->GetColorType()),
                 timeJoin);
}

void ClientManager::ClientJoinCarArtificial(Ref<ClientCtrl> client, Ref<CarCtrl> car) {
    Board(client, car, kBoosterBoardingTime);
}

void ClientManager::EnterCarEventHandler(const GameEvents::OnEnterCarEvent& e) {
    if (!boardingHeld && !clientCtrls.empty() && Board(clientCtrls.front(), e.carCtrl, e.timeJoin)) {
        // The head is gone from the list by now. Moving the others up frees place 0, which
        // FillQueue then gives to a newcomer, and only after that do all step to their new places.
        IncreaseIndexPathAll();
        FillQueue(true);
        CalculatorAllPath();
        CallLater("CheckJoinCar", kNextHeadDelay, [this] { CheckJoinCar(); });
    }
    CheckLoseSoon();
}

void ClientManager::CheckJoinCar() {
    if (clientCtrls.empty()) return;
    const ColorType color = clientCtrls.front()->GetColorType();
    // The car may be null. Nobody boards then, but the handler still schedules the loss check,
    // which is how a stuck head gets noticed.
    EnterCarEventHandler({SlotParkingManager::Instance()->GetCarCtrlForColor(color), kBoardingTime});
}

void ClientManager::ResumeBoarding() {
    boardingHeld = false;
    CheckJoinCar();
}

void ClientManager::CheckLoseSoon() {
    CallLater("CheckLose", kLoseCheckDelay, [this] {
        // Judged when the delay ends, not when it was set. Someone still walking to a car rules
        // out the loss for now, as that car may be about to fill up.
        if (clientCtrlMoveCar.empty() && SlotParkingManager::Instance()->CarInSlotOverMax())
            Dispatch<GameEvents::OnCheckLoseEvent>();
    });
}

void ClientManager::ReviveHandler() {
    const Ref<LevelCtrl> level = LevelCtrl::Instance();
    level->PlayUsesingBooster(0);
    HoldBoarding();

    std::vector<int> seats;
    // One entry for each free seat: a car of group 3 with two free seats adds {3, 3}.
    for (const Ref<CarCtrl>& car : SlotParkingManager::Instance()->CarInSlotParking())
        seats.insert(seats.end(), car->FreeSeats(), car->GroupCarColor());
    // Drops entries from the front, so the cars that arrived last keep theirs: of 34 seats, the
    // first 4 go.
    if (std::ssize(seats) > kMostRevivedSeats) seats.erase(seats.begin(), seats.end() - kMostRevivedSeats);

    // `seats` shrinks as passengers board, so the colours are checked against this full copy. The
    // loop below walks a copy too, because Board erases from clientCtrls.
    const std::vector<int> wanted = seats;
    for (const Ref<ClientCtrl>& client : Clients(clientCtrls))
        if (std::ranges::count(wanted, client->GroupColor()) > 0 && BoardAnyCar(client, kReviveBoardingTime))
            RemoveFirst(seats, client->GroupColor());

    // The colours of the rest are spoken for now, so that the queue fills up without them, and
    // their passengers appear one after another and board.
    float delay = 0;
    for (const int group : RarestFirst(seats)) {
        if (!SpeakFor(group)) continue;
        awaited.push_back(group);
        // Spaces out the arrivals: the third passenger appears after 0.3 s. Groups skipped above
        // add no wait.
        delay += kReviveInterval;
        Tweens::DelayedCall(*this, delay, [group, this] {
            RemoveFirst(awaited, group);
            BoardAnyCar(MakeConjured(group, paths[kRevivePathIndex], true), kReviveBoardingTime);
        }).SetRealTime();
    }

    SortAllClientInPath(false);
    // The last passenger appears at `delay` and boards in 0.6 s, so the extra second leaves room
    // for its trip.
    level->StopUsesingBooster(delay + 1);
}

} // namespace Tovrin::Parkora
