/*
 * Builds the data warehouse's messages and keeps the running counts that go with them. A
 * constructor with arguments fills the public fields; for ads, funnels, purchases and sessions it
 * also updates stored data at once, so building such a message counts even if it is never sent. A
 * level message works the other way round and touches the store only in Send. WriteFields then
 * hands the fields over and changes nothing. Named actions share one ActionTrail per run, which
 * links each of them to the one before.
 */
#include "korvane/warehouse/Messages.h"

#include "engine/base/Log.h"
#include "korvane/config/KorvaneConfig.h"
#include "korvane/store/KDataPool.h"
#include "korvane/warehouse/LogSendService.h"
#include "korvane/warehouse/SessionServices.h"

#include <fmt/core.h>

namespace Korvane {
namespace {

using namespace KPlayerInfoRepo;
using Engine::Log::Error;

KDataPool& Store() {
    return KDataPool::Instance();
}

/// Cut toward zero, and held within what the column takes.
int WholeSeconds(Duration span) {
    using Limits = std::numeric_limits<int>;
    // NaN has to be caught first, because clamp would let it through and converting it to int is
    // undefined. For example, 59.9 gives 59, -1.5 gives -1, and 1e12 gives 2147483647.
    return std::isnan(span.count()) ? 0 : int(std::clamp<double>(span.count(), Limits::min(), Limits::max()));
}

// What the named actions of one run have in common. Creating it subscribes to stop and continue,
// so it must exist only once, or those actions would be reported twice.
struct ActionTrail {
    ActionTrail() {
        KGameObj::OnGameContinue().Subscribe([] { KActionLog("GameContinue").Send(); });
        KGameObj::OnGameStop().Subscribe([] { SendUrgently(DataWrapper(KActionLog("GameStop"))); });
    }

    // Const, so it can be read without taking the mutex.
    const std::string sessionGuid = NewGuid();
    // Guards lastAction and lastActionTime, which have to change together.
    std::mutex mutex;
    // The starting value is what the first named action reports as its aFrom.
    std::string lastAction = "GameStart";
    // Empty until the first named action, whose time is then counted from the start of the
    // session.
    std::optional<std::int64_t> lastActionTime;
};

} // namespace

// The names stand in the enum's order, because the value is the index. A value outside the enum
// makes at() throw. The returned pointer outlives the temporary array, since string literals last
// for the whole program.
const char* NameOf(LevelStatus status) {
    return std::array{"Fail", "Pass", "ReplayPass", "ReplayFail", "Skip"}.at(std::size_t(status));
}

const char* NameOf(FlowType flowType) {
    return flowType == FlowType::Source ? "Source" : "Sink";
}

KActionLog::KActionLog() : BaseKorvaneLog("KActionLog") {
    // Called for its side effect: the first message of a run creates the trail and with it the
    // subscriptions, even if that message names no action.
    PerRun<ActionTrail>();
}

KActionLog::KActionLog(const std::string& actionName) : KActionLog() {
    ActionTrail& trail = PerRun<ActionTrail>();
    aTo = actionName;
    sessionId = SessionId();
    sessionUid = trail.sessionGuid;

    // Held over both exchanges, so that aFrom and aTime describe the same previous action when
    // several threads report at once. The clock is read under the lock too, so times are stored in
    // the order of the actions.
    std::scoped_lock lock(trail.mutex);
    const std::int64_t now = KTime::CurrentTimeSec();
    aFrom = std::exchange(trail.lastAction, actionName);
    // Needs PlayTimeCheckService::Init to have run, as the first action counts from the session
    // start. If "OpenShop" comes 12 seconds in, it reports "GameStart" and 12; a "Buy" 5 seconds
    // later reports "OpenShop" and 5.
    aTime = int(now -
                std::exchange(trail.lastActionTime, now).value_or(PlayTimeCheckService::SessionStartTime()));
}

void KActionLog::Send() {
    // The switch is looked up at sending time, after the constructor has moved the trail on. A
    // dropped action is therefore still the aFrom of the next one.
    if (AnalyticConfigs::Instance()->kCoreAnalyticActionLogEnable) BaseKorvaneLog::Send();
}

void KActionLog::WriteFields(FieldWriter& out) const {
    out.AddSortKey("aFrom", aFrom);
    out.AddSortKey("aTo", aTo);
    out.Add("aTime", aTime);
    out.Add("sessionId", sessionId);
    out.Add("sessionUid", sessionUid);
}

KAdLog::KAdLog(AdType type, Text adWhere, int currentLevel, std::optional<double> adLtv) : KAdLog() {
    this->type = type;
    this->adWhere = std::move(adWhere);
    this->currentLevel = currentLevel;
    this->adLtv = adLtv;
    // Tests whether there is a value, not whether it is zero: 0.0 is stored, while an absent one
    // leaves the stored value alone.
    if (adLtv) Ad::SetAdLtv(adLtv);
    typeCount = Ad::IncrementAdCount(type);
    // Other types, such as banners, raise only their own typeCount.
    if (type == AdType::Interstitial || type == AdType::Reward) ++adCount;
}

KAdLog::KAdLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev, Text adNetwork,
               Text adMediation, int currentLevel, std::optional<double> adLtv)
    : KAdLog(type, std::move(adWhere), currentLevel, adLtv) {
    // The delegated constructor has already counted the ad, so only the remaining fields are set
    // here; counting again would double it.
    this->adPrecision = std::move(adPrecision);
    this->adCountry = std::move(adCountry);
    this->adNetwork = std::move(adNetwork);
    this->adMediation = std::move(adMediation);
    this->adRev = CheckNumberNonNegative(adRev);
}

void KAdLog::WriteFields(FieldWriter& out) const {
    out.AddSortKey("type", NameOf(type));
    out.AddSortKey("adWhere", adWhere);
    out.Add("currentLevel", currentLevel);
    out.Add("adPrecision", adPrecision);
    out.Add("adCountry", adCountry);
    out.Add("adNetwork", adNetwork);
    out.Add("adMediation", adMediation);
    out.Add("adRev", adRev);
    out.Add("typeCount", typeCount);
    out.Add("adLtv", adLtv);
}

KFunnelLog::KFunnelLog(const std::string& funnelName, Text action, int priority, int currentLevel)
    : BaseKorvaneLog("KFunnelLog"), funnelName(funnelName), priority(CheckNumberNonNegative(priority)),
      action(std::move(action)), currentLevel(currentLevel) {
    // The store key of one step: step 2 of "shop" is "shop2". The step is 64 bits wide so that
    // subtracting 1 below cannot overflow, even for the lowest int.
    const auto keyOf = [&](std::int64_t step) { return funnelName + std::to_string(step); };
    // Step 0 has no predecessor to look for. A missing one is only logged: the step is still
    // recorded and the message still built.
    if (priority != 0 && !Store().HasKey(keyOf(std::int64_t(priority) - 1)))
        Error("Dwh Log invalid logic : Funnel " + funnelName +
              " not created in order in this device instance");

    const DateTime now = DateTime::Now();
    Store().Compute<DateTime>(keyOf(priority), [&](bool hasKey, const DateTime&) {
        if (hasKey)
            Error(fmt::format(
                "Dwh Log invalid logic : This device already joined the funnel {} of the priority {}",
                funnelName, priority));
        // A repeated step also answers the present time, so the key holds the latest visit rather
        // than the first.
        return now.ToUtc();
    });
    // The day belongs to the funnel, not to this step: with step 0 on 3 March, step 2 on 5 March
    // still reports 3 March. Step 0 finds the time stored just above. If a later step finds no
    // step 0, today's date is put there and shared by the steps that follow. Times are stored in
    // UTC and turned local only for the text.
    funnelDay = KTime::DateToString(Store().GetOrSet(keyOf(0), now.Date().ToUtc()).ToLocal());
}

void KFunnelLog::WriteFields(FieldWriter& out) const {
    out.AddSortKey("funnelName", funnelName);
    out.AddSortKey("funnelDay", funnelDay);
    out.AddSortKey("priority", priority);
    out.Add("action", action);
    out.Add("currentLevel", currentLevel);
}

KInAppLog::KInAppLog(Text productId, const Decimal& localizedPrice, std::string isoCurrencyCode, Text where,
                     int currentLevel)
    : BaseKorvaneLog("KInAppLog"), productId(std::move(productId)), where(std::move(where)),
      localizedPrice(CheckNumberNonNegative(localizedPrice)), currentLevel(currentLevel) {
    // Has to come before the currency is copied and passed to InApp::Update, so that the message
    // and the lifetime value use the same code.
    if (isoCurrencyCode.empty()) {
        Error("Dwh Log invalid field: Null or empty currency code of InAppLog, considering it as USD");
        isoCurrencyCode = "USD";
    }
    // Made from the checked member, not from the parameter of the same name.
    price = this->localizedPrice.ToPrice();
    currencyCode = this->isoCurrencyCode = isoCurrencyCode;

    // The price as given, a negative one included, is what the lifetime value adds up.
    InApp::Update(localizedPrice, isoCurrencyCode);
    // Read after the update, so that the total and the maximum take in this purchase.
    const InAppData lifetime = InApp::InAppLtv();
    inAppLtv = lifetime.total;
    maxInApp = lifetime.max;
    ltvIsoCurrencyCode = lifetime.isoCurrencyCode;
    inAppCount = InApp::IncrementInAppCount();
}

void KInAppLog::WriteFields(FieldWriter& out) const {
    out.AddSortKey("productId", productId);
    out.AddSortKey("where", where);
    out.Add("price", price);
    out.Add("currencyCode", currencyCode);
    out.Add("localizedPrice", localizedPrice);
    out.Add("isoCurrencyCode", isoCurrencyCode);
    out.Add("currentLevel", currentLevel);
    out.Add("inAppLtv", inAppLtv);
    out.Add("maxInApp", maxInApp);
    out.Add("ltvIsoCurrencyCode", ltvIsoCurrencyCode);
}

// Only fills fields. The counters wait for Send, so an attempt that is built but not sent leaves
// no trace, and sending one message twice counts two plays.
KLevelLog::KLevelLog(int currentLevel, Text difficulty, LevelStatus status, Duration duration, int wave)
    : BaseKorvaneLog("KLevelLog"), currentLevel(CheckNumberNonNegative(currentLevel)),
      difficulty(std::move(difficulty)), status(status), duration(WholeSeconds(duration)), wave(wave) {}

std::string KLevelLog::LevelId() const {
    // Level 12 on "hard" gives "12_Difficulty_hard", and without a difficulty "12_Difficulty_".
    // Each difficulty thus has its own pass and counts. Changing this format would cut players off
    // from the counts they already have.
    return std::to_string(currentLevel) + "_Difficulty_" + difficulty.value_or("");
}

void KLevelLog::Send() {
    using enum LevelStatus;
    using PassTime = std::optional<std::int64_t>;
    const std::string id = LevelId();
    // Attempts that end Fail, Pass, Fail, Pass go out as Fail, Pass, ReplayFail, ReplayPass. Skip
    // stays Skip and never records a pass. On a replay firstPass is handed back untouched, which
    // keeps the time of the first pass.
    Store().Compute<PassTime>("HasPassedLevel_" + id, [this](bool passedBefore, PassTime firstPass) {
        if (passedBefore) {
            status = status == Fail ? ReplayFail : status == Pass ? ReplayPass : status;
        } else if (status == Pass) {
            SetMaxPassedLevel(currentLevel);
            firstPass = KTime::CurrentTimeSec();
        }
        return firstPass;
    });
    // Read after the step above, which may just have raised it.
    level = MaxPassedLevel();

    // Worked out after the status may have become a replay, hence both kinds of failure. Any other
    // result adds 0 and still fetches the count for the message.
    const int fails = status == Fail || status == ReplayFail ? 1 : 0;
    failCount = Store().Increase("Fail_Count_Level_" + id, fails, fails);
    playCount = Store().Increase("Play_Count_Level_" + id, 1, 1);
    // Comes last, because the status and the counts must be final before the message goes out.
    BaseKorvaneLog::Send();
}

void KLevelLog::WriteFields(FieldWriter& out) const {
    out.AddSortKey("currentLevel", currentLevel);
    out.AddSortKey("difficulty", difficulty);
    out.AddSortKey("status", NameOf(status));
    out.Add("duration", duration);
    out.Add("wave", wave);
    out.Add("failCount", failCount);
    out.Add("playCount", playCount);
}

KPropertyLog::KPropertyLog(Text pName, Text pValue, int priority, int currentLevel)
    : BaseKorvaneLog("KPropertyLog"), pName(std::move(pName)), pValue(std::move(pValue)),
      priority(CheckNumberNonNegative(priority)), currentLevel(currentLevel) {}

void KPropertyLog::WriteFields(FieldWriter& out) const {
    out.AddSortKey("pName", pName);
    out.AddSortKey("pValue", pValue);
    out.Add("priority", priority);
    out.Add("currentLevel", currentLevel);
}

// The direction lies in flowType and the amount is a plain size: spending 50 coins is Sink with
// 50, not -50.
KResourceLog::KResourceLog(FlowType flowType, Text itemType, Text currency, Text itemId, std::int64_t amount,
                           int currentLevel)
    : BaseKorvaneLog("KResourceLog"), flowType(flowType), itemType(std::move(itemType)),
      currency(std::move(currency)), itemId(std::move(itemId)), amount(CheckNumberNonNegative(amount)),
      currentLevel(currentLevel) {}

void KResourceLog::WriteFields(FieldWriter& out) const {
    out.AddSortKey("flowType", NameOf(flowType));
    out.AddSortKey("itemType", itemType);
    out.AddSortKey("currency", currency);
    out.Add("itemId", itemId);
    out.Add("amount", amount);
    out.Add("currentLevel", currentLevel);
}

// The session services pass the date of the first login here, so localDate then names the day the
// player began, and day how far they have come since.
KRetentionLog::KRetentionLog(int day, const DateTime& localDate)
    : BaseKorvaneLog("KRetentionLog"), day(day), localDate(KTime::DateToString(localDate)) {}

void KRetentionLog::WriteFields(FieldWriter& out) const {
    out.Add("day", day);
    out.Add("localDate", localDate);
}

KSessionLog::KSessionLog(const std::string& gameMode, Duration sessionTime, int currentLevel)
    : BaseKorvaneLog("KSessionLog"), gameMode(gameMode), sessionId(SessionId()),
      sessionTime(WholeSeconds(sessionTime)), currentLevel(currentLevel) {
    // Adds the whole seconds kept in the member, not the parameter, so the total matches what the
    // messages report: 59.9 and then 30.5 add up to 89. It is 64 bits wide, as a lifetime of play
    // may outgrow one session's int.
    modeTotalTime =
        Store().Increase<std::int64_t>("Session_Total_" + gameMode, this->sessionTime, this->sessionTime);
}

void KSessionLog::WriteFields(FieldWriter& out) const {
    out.AddSortKey("gameMode", gameMode);
    out.Add("sessionId", sessionId);
    out.Add("sessionTime", sessionTime);
    out.Add("currentLevel", currentLevel);
    out.Add("modeTotalTime", modeTotalTime);
}

} // namespace Korvane
