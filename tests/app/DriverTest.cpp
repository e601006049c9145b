/*
 * Feeds text commands to the driver and checks their effect on input, focus, clocks and drawing.
 * The fixture launches a scene before each test body, so the exact clock and frame values expected
 * here count from that launch.
 */
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "support/GameFixture.h"

namespace {

using namespace Engine;
using Testing::Json;

class DriverTest : public Testing::GameFixture {
protected:
    DriverTest() { Launch("TestCommon"); }
};

TEST_F(DriverTest, ATapWhereUiSaysAButtonIsPressesItAlsoBetweenBars) {
    Screen::SetWindowSize(1200, 800);
    // Lets frames run at the new window size before the button positions are asked for.
    Do("wait 1");
    const int before = State()["coins"];
    const Json ui = Do("ui");
    for (const Json& button : ui["buttons"])
        if (button["name"] == "btnCoins") TapAt(button["screen"]);
    EXPECT_GT(State()["coins"], before);
}

TEST_F(DriverTest, ABadCommandIsRefusedAndLetsNoTimePass) {
    for (const char* line :
         {"", "fly", "wait", "wait -1", "wait nan", "wait 1e30", "wait 1 2", "wait 1s", "tap 5", "tap a b",
          "back now", "focus", "network maybe", "screenshot", "screenshot /no/such/folder.png", "measure 0"})
        EXPECT_TRUE(Testing::Driver(*runtime).Run(line).contains("error")) << line;
    EXPECT_EQ(Time::Real(), 0);
}

TEST_F(DriverTest, FocusIsLostBeforeThePauseAndRegainedAfterIt) {
    // The consent check at start-up stops game time for a moment.
    Do("wait 2");
    // Taken after the wait, since game time may lag behind real time by then.
    const double start = Time::Now();
    struct Listener : Component {
        void OnApplicationFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
        void OnApplicationPause(bool paused) override { heard += paused ? "pause " : "resume "; }
        std::string heard;
    };
    const auto& listener = Node::Create("listener").Add<Listener>();
    // The last line also shows that a leading space and a carriage return are accepted.
    for (const char* line : {"focus off", "wait 2", "focus on", " wait 0.5\r"})
        Do(line);
    EXPECT_EQ(listener.heard, "blur pause resume focus ");
    // The two seconds without focus pass in real time but not in game time: 0.5 here, against 2 +
    // 2 + 0.5 = 4.5 below.
    EXPECT_NEAR(Time::Now() - start, 0.5, 1e-4);
    EXPECT_NEAR(Time::Real(), 2 + 2.5, 1e-4);
}

TEST_F(DriverTest, MeasureDrawsTheFramesThatItRuns) {
    const Json answer = Do("measure 0.05");
    // At 60 frames a second, 0.05 seconds make three frames.
    EXPECT_EQ(Time::Frame(), 3);
    EXPECT_GT(answer["triangles"], 0);
    EXPECT_GT(answer["frameMs"]["p50"], answer["logicMs"]["p50"]);
}

} // namespace
