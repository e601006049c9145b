/*
 * Renders small scenes into a 180 by 320 window and reads back pixels and draw statistics to check
 * the camera, materials, batching, particles and animation; image files are tested without a
 * scene. The fixture sets a camera ten units in front of the z = 0 plane with a blue background.
 * Tests put squares there with Place and ask Shows for the colour at a world position, where blue
 * means that nothing was drawn.
 */
#include "engine/host/ImageFile.h"
#include "engine/host/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// Two units wide, facing -z, in two parts: the upper left half and the lower right. Its normals
/// point away from its middle.
MeshPtr Square() {
    // The texture's v runs down while y runs up, so the top edge reads row 0 of a bitmap: corner
    // (-1, 1) gets (0, 0).
    std::vector<Vertex> corners;
    for (const Vector3& corner : {Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0)})
        corners.push_back({corner, glm::normalize(corner), {(corner.x + 1) / 2, (1 - corner.y) / 2}});
    return std::make_shared<Mesh>(corners, std::vector<Mesh::Indices>{{0, 1, 2}, {0, 2, 3}});
}

class RenderTest : public Testing::EngineFixture {
protected:
    RenderTest() {
        Screen::SetWindowSize(180, 320);
        camera.Owner().SetPosition({0, 0, -10});
        camera.SetBackground(kBlue);
    }

    MeshRenderer& Place(Vector3 position, Color color, Shader shader = Shader::Unlit) {
        Node& node = Node::Create("square");
        node.SetPosition(position);
        return node.Add<MeshRenderer>(square, std::vector(2, Material(color, shader)));
    }

    // Draws a fresh screenshot on every call, so changes made since the last one count. The
    // position lies on the z = 0 plane and is turned into a window pixel; the tolerance covers
    // rounding to 8-bit colour.
    bool Shows(Vector2 at, Color color) {
        const Vector2 point = Screen::ToWindow(camera.WorldToScreenPoint({at, 0}));
        return glm::distance(Renderer::Screenshot().At(int(point.x), int(point.y)).ToColor(), color) < 0.02f;
    }

    Camera& camera = Node::Create("camera").Add<Camera>();
    MeshPtr square = Square();
};

TEST_F(RenderTest, TheScreenKeepsAPhonesShapeInAnyWindow) {
    // The first two windows, with ratios 0.5625 and 0.45, are filled. 1000 by 960 is too wide and
    // is cut to 540, starting at (1000 - 540) / 2 = 230. 360 by 1000 is too narrow and keeps 360 /
    // 0.45 = 800 rows, starting at 100. An empty window still yields a 1 by 1 area.
    const std::tuple<int, int, Screen::Area> cases[] = {{540, 960, {0, 0, 540, 960}},
                                                        {450, 1000, {0, 0, 450, 1000}},
                                                        {1000, 960, {230, 0, 540, 960}},
                                                        {360, 1000, {0, 100, 360, 800}},
                                                        {0, 0, {0, 0, 1, 1}}};
    for (const auto& [width, height, viewport] : cases) {
        Screen::SetWindowSize(width, height);
        EXPECT_EQ(Screen::Viewport(), viewport) << width << "x" << height;
    }
    Screen::SetWindowSize(1000, 960);
    // Screen coordinates start at the viewport's lower left with y up: 240 - 230 = 10 and 960 -
    // 950 = 10.
    EXPECT_EQ(Screen::FromWindow({240, 950}), Vector2(10, 10));
    Screen::SetInsets({.bottom = 10, .top = 20});
    // The insets are scaled by 1.5 here: 10 becomes 15 at the bottom, 20 becomes 30 at the top,
    // and 960 - 45 leaves 915.
    EXPECT_EQ(Screen::SafeArea(), (Screen::Area{0, 15, 540, 915}));
}

TEST_F(RenderTest, ARayFromAPointsPlaceOnTheScreenPassesThroughIt) {
    camera.Owner().SetLocalEuler({50, 20, 0});
    const Vector3 point{1, -6, 2};
    const Vector3 onScreen = camera.WorldToScreenPoint(point);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(glm::distance(ray.origin + ray.direction * onScreen.z, point), 1e-4f);
}

TEST_F(RenderTest, NearThingsHideFarOnesAndTransparentOnesBlend) {
    MeshRenderer& front = Place({1, 2, 0}, kRed);
    Place({0, 2, 1}, kGreen);
    // An x of 0.5 lies in both squares, -0.5 just in the green one behind, and a y of -2 in
    // neither.
    EXPECT_TRUE(Shows({0.5f, 2}, kRed));
    EXPECT_TRUE(Shows({-0.5f, 2}, kGreen));
    EXPECT_TRUE(Shows({0.5f, -2}, kBlue));

    for (Material* material : front.Materials())
        material->color.a = 0.5f;
    EXPECT_TRUE(Shows({0.5f, 2}, {0.5f, 0.5f, 0, 1}));
    front.Owner().SetActive(false);
    EXPECT_TRUE(Shows({0.5f, 2}, kGreen));
}

TEST_F(RenderTest, EachPartWearsItsOwnMaterialAndTexture) {
    MeshRenderer& renderer = Place({}, kWhite);
    Bitmap greenOverRed(1, 2, Pixel::From(kRed));
    greenOverRed.At(0, 0) = Pixel::From(kGreen);
    renderer.FirstMaterial().mainTexture = std::make_shared<Texture>(greenOverRed);
    renderer.LastMaterial().mainTexture = Texture::Solid(kRed);
    // The first part covers the points where y exceeds x, so (-0.9, 0.8) is in it and (0.9, 0.7)
    // is in the second. Both lie near the top, so whichever part wears the two-row bitmap shows
    // its green row.
    EXPECT_TRUE(Shows({-0.9f, 0.8f}, kGreen));
    EXPECT_TRUE(Shows({0.9f, 0.7f}, kRed));
    renderer.SwapMaterials(0, 1);
    EXPECT_TRUE(Shows({-0.9f, 0.8f}, kRed));
    EXPECT_TRUE(Shows({0.9f, 0.7f}, kGreen));
}

TEST_F(RenderTest, OutlineGrowsARimAndFillCutsTheTop) {
    const std::vector<Material*> materials = Place({}, kRed).Materials();
    for (Material* material : materials) {
        material->SetShader("Simple Toon/SToon Outline");
        material->SetColor("_OtlColor", kWhite);
        material->SetFloat("_OtlWidth", 30);
    }
    // The square ends at x 1, so white at 1.1 can come only from the rim.
    EXPECT_TRUE(Shows({1.1f, 0}, kWhite));
    EXPECT_FALSE(Shows({0.9f, 0}, kWhite));

    for (Material* material : materials) {
        material->shader = Shader::Fill;
        material->SetFloat("_FillAmount", 0.25f);
    }
    // An amount of 0.25 keeps the lowest quarter of the height of 2, from -1 up to -0.5.
    EXPECT_TRUE(Shows({0, -0.4f}, kBlue));
    EXPECT_FALSE(Shows({0, -0.6f}, kBlue));
}

TEST_F(RenderTest, CopiesOfAMeshShareDrawCallsAndThoseOffScreenCostNothing) {
    for (int i = 0; i < 20; ++i)
        Place({0, 0, i}, {float(i) / 20, 0, 0, 1});
    Place({9, 0, 0}, kRed);
    const Gl::Stats stats = Renderer::DrawFrame();
    // Twenty squares of two triangles make 40, drawn in one call for each of the two parts
    // although the colours differ. The square at x 9 is out of view and adds nothing.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 40);
}

TEST_F(RenderTest, ParticlesLiveOutTheirTimeAfterAStopAndVanishWithTheirNode) {
    auto& system = Node::Create("smoke").Add<ParticleSystem>(
        ParticleEffect{.shape = square, .burst = 5, .rate = 60, .playOnEnable = true});
    RunFor(0.5);
    // A burst of 5 plus 60 a second for half a second makes 35.
    EXPECT_NEAR(system.ParticleCount(), 35, 1);
    EXPECT_EQ(Renderer::DrawFrame().drawCalls, 1);
    system.Stop();
    // Stop ends the supply, but particles already born live on: the last one expires between 0.9
    // and 1.1 seconds later.
    RunFor(0.9);
    EXPECT_TRUE(system.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    system.Owner().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(RenderTest, ACopiedAnimatorMovesItsOwnJoints) {
    Node& figure = Node::Create("figure");
    Node& arm = figure.AddChild("arm", {1, 0, 0});
    const auto rise = [](float phase, std::span<JointPose> joints) { joints[0].offset.y = phase; };
    figure.Add<Animator>(std::vector<Ref<Node>>{arm},
                         std::vector<AnimationState>{{"Rest", 0, [](float, auto) {}}, {"Rise", 2, rise}});
    Node& copy = figure.Copy(nullptr);
    Animator& animator = *copy.Get<Animator>();
    animator.Play("Rise", 1.25f);
    RunFor(0.5);
    animator.SetTrigger("Rise");
    animator.Play("Fly");
    RunFor(0.5);
    // The start of 1.25 wraps to phase 0.25, and one second of a two-second state adds 0.5, giving
    // 0.75. Had the trigger restarted the state already playing, the phase would be 0.25. The
    // unknown "Fly" logs an error and leaves the motion running.
    EXPECT_LT(glm::distance(copy.Find("arm")->LocalPosition(), Vector3(1, 0.75f, 0)), 1e-3f);
    EXPECT_EQ(arm.LocalPosition(), Vector3(1, 0, 0));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Fly")));
}

TEST_F(RenderTest, PicturesAreDrawnAtTheSizeAskedForAndFailuresNameTheFile) {
    const Bitmap picture = ImageFile::DrawSvg(
        R"(<svg width="4" height="2"><rect width="2" height="2" fill="#f00"/></svg>)", 40, 40);
    // The 4 by 2 picture is fitted into the 40 by 40 box with its ratio kept, hence 20 rows. Its
    // right half holds no shape and stays transparent.
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(40, 20));
    EXPECT_EQ(picture.At(5, 5), Pixel::From(kRed));
    EXPECT_EQ(picture.At(35, 5).a, 0);
    EXPECT_THAT([&] { ImageFile::LoadSvg(folder / "gone.svg"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("gone.svg")));
    Files::WriteAtomically(folder / "half.svg", R"(<svg width="4" height="2"><rect width="2" height="2")");
    EXPECT_THAT([&] { ImageFile::LoadSvg(folder / "half.svg"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("half.svg is cut short")));
    EXPECT_THAT([&] { ImageFile::SavePng(picture, folder / "nowhere/shot.png"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("shot.png")));
}

} // namespace
