#include "SdkFixture.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "korvane/PublicFacts.h"
#include "korvane/actions/MainThreadAction.h"
#include "korvane/actions/Sequence.h"
#include "korvane/base/KGenerics.h"
#include "korvane/base/KorvaneLog.h"
#include "korvane/concurrent/KQueue.h"
#include "korvane/store/JsonUtil.h"
#include "korvane/store/KDataPool.h"
#include "korvane/store/TextCase.h"
#include "support/StandIns.h"

#include <future>

namespace {

using namespace Korvane;
using namespace std::chrono_literals;
using namespace testing;
using Engine::Routine;
using Engine::Wait;
using std::make_shared;
namespace App = Engine::Application;

constexpr int kThreads = 4;
constexpr int kRounds = 500;

void Contend(const std::function<void(int thread)>& round) {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([&, thread] {
            for (int i = 0; i < kRounds; ++i)
                round(thread);
        });
}

TEST(ContainersThreaded, ClearNeverCutsIntoANestedCompute) {
    KConcurrentDict<int, int> dict;
    Contend([&](int thread) {
        if (thread < 2) return dict.Clear();
        dict.Compute(0, [&](std::optional<int>) {
            dict.Add(0, thread);
            dict.Compute(1, [&](std::optional<int>) { return thread; });
            std::this_thread::yield();
            EXPECT_TRUE(dict.Contains(0, thread) && dict.Contains(1, thread));
            return std::nullopt;
        });
    });
    EXPECT_FALSE(dict.ContainsKey(0));
}

TEST(ContainersThreaded, AHeldKeyDelaysNeitherLookUpsNorOtherKeys) {
    KConcurrentDict<int, int> dict(std::map<int, int>{{0, 7}});
    const auto fail = [&](std::optional<int>) -> int {
        std::jthread([&] { dict.Add(1, dict.GetOrSet(0, -1)); }).join();
        throw KSdkException("failed");
    };
    EXPECT_THROW(dict.Compute(0, fail), KSdkException);
    std::jthread([&] { EXPECT_EQ(dict.Remove(0), 7); }).join();
    EXPECT_EQ(dict.At(1), 7);
    EXPECT_FALSE(dict.Replace(0, 1));
}

TEST(ContainersThreaded, QueuesLoseNothingButWhatTheLimitDrops) {
    KQueue<int> queue;
    KLimitQueue<int> limited(100);
    std::atomic<std::size_t> drained = 0;
    Contend([&](int thread) {
        queue.EnqueueAll({thread, -1});
        limited.Enqueue(thread);
        if (thread == 0) drained += queue.Clear().size();
    });
    EXPECT_EQ(drained + queue.Count(), 2u * kThreads * kRounds);
    EXPECT_EQ(limited.Count(), 101u);

    queue.Clear();
    queue.EnqueueAll({1, 2, 1, 3});
    queue.Remove(1);
    EXPECT_THAT(queue.Clear(), ElementsAre(2, 1, 3));
}

using StoreThreaded = Testing::SdkFixture;

TEST_F(StoreThreaded, NoUpdateIsLostAndALaunchIsCountedOnce) {
    StartSdk();
    Contend([](int thread) {
        KDataPool::Instance().Increase("count", 1, 1);
        EXPECT_EQ(PlayerParams::SessionId(), 1);
        if (KPlayerInfoRepo::Ad::IncrementAdCount(AdType::Reward) % kRounds == 0)
            KDataPool::Instance().SaveData();
        PlayerParams::SetMaxPassedLevel(thread);
    });
    RestartSdk();
    EXPECT_EQ(KDataPool::Instance().GetOrDefault("count", 0), kThreads * kRounds);
    EXPECT_EQ(PlayerParams::RewardAdCount(), kThreads * kRounds);
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), kThreads - 1);
    EXPECT_EQ(PlayerParams::SessionId(), 2);
}

TEST_F(StoreThreaded, TheFileHoldsTwoLayersOfJson) {
    const DateTime date = KTime::StringToDate("2024-05-01 10:20:30-03:30");
    KDataPool::Instance().Save("date", date);
    KDataPool::Instance().Save("none", Text());
    KDataPool::Instance().Save("number", 3);
    KDataPool::Instance().SaveData();
    EXPECT_EQ(Engine::Files::Read(StoreFile()),
              R"({"date":"\"2024-05-01 10:20:30-03:30\"","none":"null","number":"3"})");
    Restart();
    EXPECT_EQ(KDataPool::Instance().GetOrDefault("date", DateTime()), date);
    EXPECT_EQ(KDataPool::Instance().GetOrDefault<Text>("none", "default"), std::nullopt);
}

TEST_F(StoreThreaded, AnUnreadableFileIsKeptAsideAndAnUnreadableValueCountsAsAbsent) {
    Engine::Files::WriteAtomically(StoreFile(), R"({"a":"1")");
    EXPECT_FALSE(KDataPool::Instance().HasKey("a"));
    EXPECT_EQ(Engine::Files::Read(StoreFile().string() + ".damaged"), R"({"a":"1")");

    Restart();
    Engine::Files::WriteAtomically(StoreFile(),
                                   R"({"a":"abc","b":"1.5","c":"4294967296","d":"abc","e":null})");
    KDataPool& store = KDataPool::Instance();
    EXPECT_EQ(store.GetOrSet("a", 5), 5);
    EXPECT_EQ(store.Increase("b", 1, 7), 7);
    EXPECT_ANY_THROW(store.ComputeIfAbsent<int>("c", [] { return 1; }));
    EXPECT_THAT(store.ComputeIfPresent<int>("d", [](int value) { return value; }), Pair(true, 0));
    EXPECT_THAT(store.ComputeIfPresent<int>("a", [](int value) { return value + 1; }), Pair(true, 5));
    EXPECT_EQ(store.GetOrDefault("a", 0), 6);
    EXPECT_FALSE(store.HasKey("d") || store.HasKey("e"));
}

TEST_F(StoreThreaded, ADamagedFileIsLoggedAndKeptAsideAndAWrongValueCostsNoOthers) {
    const std::map<std::string, std::string> good = {{"count", "3"}, {"list", "[1,2]"}, {"name", R"("x")"}};
    for (const auto& [key, json] : good)
        KDataPool::Instance().Save(key, JsonUtil::Parse(json));
    KDataPool::Instance().SaveData();
    const std::string whole = *Engine::Files::Read(StoreFile());
    const auto intact = [&] {
        return std::ranges::count_if(good, [](const auto& entry) {
            return KDataPool::Instance().HasKey(entry.first) &&
                   JsonUtil::Write(KDataPool::Instance().GetOrDefault(entry.first, Json())) == entry.second;
        });
    };
    const auto load = [&](const std::string& content) {
        Quit();
        Engine::Files::WriteAtomically(StoreFile(), content);
        Restart();
        return intact();
    };

    for (std::size_t at = 0; at < whole.size(); at += 3) {
        std::string flipped = whole;
        flipped[at] = char(flipped[at] ^ 1 << at % 8);
        for (const std::string& content : {flipped, whole.substr(0, at)}) {
            SCOPED_TRACE(content);
            const auto kept = load(content);
            const std::vector<std::string> errors = TakeErrors();
            const bool cut = content.size() < whole.size();
            if (cut || kept < 2) {
                ASSERT_THAT(errors, ElementsAre(HasSubstr("the store starts empty, and it is kept as ")));
                EXPECT_EQ(kept, 0);
                const std::string aside = errors[0].substr(errors[0].find(" kept as ") + 9);
                EXPECT_EQ(Engine::Files::Read(aside), content);
            } else {
                EXPECT_THAT(errors, IsEmpty());
            }
        }
    }

    const std::tuple<std::string, long, const char*> wronglyTyped[] = {
        {"[]", 0, "holds no object"},
        {R"("text")", 0, "holds no object"},
        {"null", 0, "holds no object"},
        {R"({"count":3,"list":"[1,2]","name":"\"x\""})", 2, "the value of count is not a text"},
        {R"({"count":"3","list":[1,2],"name":{"x":"y"}})", 1, "the value of list is not a text"}};
    for (const auto& [content, kept, error] : wronglyTyped) {
        SCOPED_TRACE(content);
        EXPECT_EQ(load(content), kept);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
    }
}

TEST_F(StoreThreaded, TheDeviceIdFallsBackAndIsThenKept) {
    Testing::WriteServices(R"({"device":{"androidId":"UNKNOWN","advertisingId":"abc"}})");
    KDeviceInfoRepo::Init();
    const std::string id = KDeviceInfo::DeviceId();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{40}"));
    KDataPool::Instance().SaveData();
    RestartSdk();
    EXPECT_EQ(KDeviceInfo::DeviceId(), id);
    EXPECT_EQ(PlayerParams::AccountID(), id);
}

TEST(TextCase, LettersBeyondAsciiAreLowered) {
    EXPECT_EQ(TextCase::Lower("Pixel 7 PRO"), "pixel 7 pro");
    EXPECT_EQ(TextCase::Lower("ÄÖÜ Ωmega ЖУК"), "äöü ωmega жук");
    EXPECT_EQ(TextCase::Lower("A\xff\xc3"
                              "B"),
              "a\xff\xc3"
              "b")
        << "bytes that are not UTF-8 stay";
    EXPECT_EQ(TextCase::Utf16Length("ÅÄÖ"), 3u);
    EXPECT_EQ(TextCase::Utf16Length("a😀"), 3u);
}

TEST_F(StoreThreaded, AnIdOfThreeCharactersIsTooShortWhateverItsBytes) {
    Testing::WriteServices(R"({"device":{"androidId":"ÅÄÖ","advertisingId":"abcd"}})");
    KDeviceInfoRepo::Init();
    EXPECT_EQ(KDeviceInfo::DeviceId(), "abcd");
}

using ActionsThreaded = Testing::SdkFixture;

TEST_F(ActionsThreaded, StopAndContinueAlternateAndAFailingHandlerStillLetsTheStoreBeWritten) {
    StartSdk();
    std::string events;
    KGameObj::OnGameStop().Subscribe([&] {
        events += "stop ";
        throw KSdkException("failed");
    });
    KGameObj::OnGameContinue().Subscribe([&] { events += "continue "; });
    App::SetFocus(false);
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));
    App::SetPaused(App::PausedBy::System, true);
    App::SetPaused(App::PausedBy::System, false);
    App::SetFocus(true);
    CoreLogger::Instance().Error("x");
    Quit();
    EXPECT_EQ(events, "stop continue stop ");
    EXPECT_THAT(TakeErrors(), ElementsAre("<color=#ecbd77> x </color>"));
}

Routine FailAfter(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        co_await Wait::NextFrame();
    throw KSdkException("failed");
}

TEST_F(ActionsThreaded, AFailingStepDoesNotHoldUpTheStart) {
    struct Failing : IKInit {
        Routine Init() override { return FailAfter(1); }
    };
    KGenerics::Register<IKInit, Failing>();
    int completions = 0;
    KorvaneMain::OnInitComplete().Subscribe([&] { completions += KorvaneMain::InitComplete(); });
    const auto waiting = make_shared<WaitInitOf<int>>([] { return 7; });
    EXPECT_EQ(waiting->TryInvoke(), std::nullopt);
    StartSdk();
    KorvaneMain::Init();
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(waiting->TryInvoke(), 7);
}

TEST_F(ActionsThreaded, OneActionIsLookedAtEachFrame) {
    KGameObj::Instance();
    KAction::InitKAction();
    int repeats = 0;
    const auto delayed = make_shared<DelayAction>([] { throw KSdkException("failed"); }, 2s);
    const auto cancelled = make_shared<DelayAction>([] {}, 1s);
    const auto repeating = make_shared<RepeatAction>([&] { ++repeats; }, 15s);
    delayed->Schedule();
    cancelled->Schedule();
    repeating->Schedule();
    Settle(2);
    EXPECT_EQ(repeats, 0);
    Settle(1);
    EXPECT_EQ(repeats, 1);
    cancelled->Cancel();
    Settle(60);
    EXPECT_FALSE(delayed->Exception());

    Flush();
    repeating->Cancel();
    Flush();
    EXPECT_EQ(repeats, 2);
    EXPECT_TRUE(delayed->Exception() && !delayed->Done());
    EXPECT_FALSE(cancelled->Done());
}

TEST_F(ActionsThreaded, ActionsFromManyThreadsAllReachTheMainThread) {
    StartSdk();
    int runs = 0;
    const auto mainThread = std::this_thread::get_id();
    Contend([&](int) {
        const auto dropped = make_shared<UnitAction>([] { FAIL(); });
        dropped->Schedule();
        make_shared<MainThreadAction>([&] { runs += std::this_thread::get_id() == mainThread; })->Schedule();
        dropped->Cancel();
    });
    RunFrames(2 * kThreads * kRounds);
    Await([&] { return runs == kThreads * kRounds; });
}

TEST_F(ActionsThreaded, AWaitingWorkerLearnsOfTheResultOrTheFailure) {
    const auto good = make_shared<MainThreadActionOf<int>>([] { return 7; });
    const auto bad = make_shared<MainThreadActionOf<int>>([]() -> int { throw KSdkException("failed"); });
    EXPECT_EQ(good->TryInvoke(), std::nullopt);
    StartSdk();
    auto worker = std::async(std::launch::async, [&] {
        EXPECT_EQ(good->TryInvoke(), 7);
        EXPECT_THROW(bad->TryInvoke(), KSdkException);
    });
    Await([&] { return worker.wait_for(0s) == std::future_status::ready; });
}

using Sequences = Testing::EngineFixture;

int StepsOf(Korvane::Sequence& sequence) {
    int steps = 0;
    while (sequence.MoveNext())
        ++steps;
    return steps;
}

TEST_F(Sequences, ACancelledSequenceGoesOnWhereItStopped) {
    const auto frames = make_shared<WaitForFrame>(3);
    ChainSequence chain({frames});
    chain.MoveNext();
    chain.MoveNext();
    chain.Cancel();
    EXPECT_TRUE(chain.Failed() && frames->Failed());
    EXPECT_TRUE(chain.TryContinue());
    EXPECT_EQ(StepsOf(*frames), 3);
    StepsOf(chain);
    chain.Cancel();
    EXPECT_FALSE(chain.Failed());
}

TEST_F(Sequences, CombinatorsStopAtAFailureAndRecordIt) {
    const auto later = make_shared<WaitForFrame>(5);
    ChainSequence chain({make_shared<SequenceWrap>(FailAfter(1)), later});
    StepsOf(chain);
    EXPECT_TRUE(chain.Failed());
    EXPECT_FALSE(chain.TryContinue() || later->Done());

    MultiSequence multi({later, make_shared<SequenceWrap>(FailAfter(1))});
    EXPECT_EQ(StepsOf(multi), 2);
    EXPECT_TRUE(multi.Failed());
    EXPECT_TRUE(later->TryContinue()) << "it was cancelled";

    const auto shorter = make_shared<WaitForFrame>(1);
    MultiSequence race({shorter, later});
    for (Routine first = race.WaitOne(); first.Step();) {
    }
    EXPECT_TRUE(shorter->Done() && !shorter->Failed() && later->Failed());
}

Routine YieldAfterASecond() {
    co_await Wait::Seconds(1);
    co_yield 7;
}

TEST_F(Sequences, TheEnginesWaitsAreHonoured) {
    const auto sequence = make_shared<SeqWrap<int>>(YieldAfterASecond());
    KGameObj::Instance().StartRoutine(Korvane::Run(sequence));
    RunFor(0.9);
    EXPECT_EQ(sequence->Value(), std::nullopt);
    RunFor(0.3);
    EXPECT_TRUE(sequence->Done());
    EXPECT_EQ(sequence->Value(), 7);
}

Routine YieldOnce(std::any value) {
    co_yield value;
}

template <class T>
std::optional<T> ValueAfterOneStep(std::any yielded) {
    SeqWrap<T> sequence(YieldOnce(std::move(yielded)));
    sequence.MoveNext();
    return sequence.Value();
}

TEST_F(Sequences, ATypedValueOfAnotherTypeIsConverted) {
    using namespace std::string_literals;
    EXPECT_EQ(ValueAfterOneStep<std::string>(42), "42");
    EXPECT_EQ(ValueAfterOneStep<std::string>(2.5), "2.5");
    EXPECT_EQ(ValueAfterOneStep<std::string>(true), "True");
    EXPECT_EQ(ValueAfterOneStep<int>(" -17 "s), -17);
    EXPECT_EQ(ValueAfterOneStep<int>(2.5), 2) << "halves round to even";
    EXPECT_EQ(ValueAfterOneStep<int>(3.5), 4);
    EXPECT_EQ(ValueAfterOneStep<std::int64_t>(7u), 7);
    EXPECT_EQ(ValueAfterOneStep<double>("1.25"s), 1.25);
    EXPECT_EQ(ValueAfterOneStep<bool>("TRUE"s), true);
    EXPECT_EQ(ValueAfterOneStep<bool>(0), false);

    EXPECT_THROW(ValueAfterOneStep<int>("2b"s), std::invalid_argument);
    EXPECT_THROW(ValueAfterOneStep<int>(""s), std::invalid_argument);
    EXPECT_THROW(ValueAfterOneStep<int>("+-5"s), std::invalid_argument);
    EXPECT_THROW(ValueAfterOneStep<bool>("yes"s), std::invalid_argument);
    EXPECT_THROW(ValueAfterOneStep<int>(3e10), std::out_of_range);
    EXPECT_THROW(ValueAfterOneStep<unsigned>(-1), std::out_of_range);
    EXPECT_THROW(ValueAfterOneStep<int>("99999999999"s), std::out_of_range);
    EXPECT_THROW(ValueAfterOneStep<float>("1e300"s), std::out_of_range);
    EXPECT_EQ(ValueAfterOneStep<float>(0.5), 0.5f);
    EXPECT_THROW(ValueAfterOneStep<int>(std::vector<int>{1}), std::bad_any_cast);
}

} // namespace
