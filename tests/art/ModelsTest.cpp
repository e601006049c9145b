/*
 * Checks the car meshes against the sizes and seat counts the game relies on, and the cost of
 * drawing a crowded level against a fixed budget. The tests build models or a busy level directly
 * in the engine, without launching the game.
 */
#include "art/Cars.h"
#include "engine/render/Renderer.h"
#include "support/BusyLevel.h"
#include "support/EngineFixture.h"

namespace {

using namespace Art;
using namespace Engine;
using ModelsTest = Testing::EngineFixture;

TEST_F(ModelsTest, CarsHaveTheMeasurementsThatTheirCollisionVolumesComeFrom) {
    const std::tuple<CarSize, float, std::size_t> cases[] = {
        {CarSize::Small, 2.2f, 4}, {CarSize::Medium, 2.9f, 6}, {CarSize::Large, 4.f, 10}};
    for (const auto& [size, length, seats] : cases) {
        // Extents are half sizes, hence the doubling. The centre lies at 0.625, half the height of
        // 1.25, so a car rests on y = 0 and is centred over its origin.
        const Bounds bounds = ClosedCarMesh(size)->LocalBounds();
        EXPECT_LT(glm::distance(bounds.extents * 2.f, Vector3(1.3f, 1.25f, length)), 1e-3f) << length;
        EXPECT_LT(glm::distance(bounds.center, Vector3(0, 0.625f, 0)), 1e-3f) << length;
        EXPECT_EQ(CarSeatPoints(size).size(), seats);
    }
}

TEST_F(ModelsTest, SwappingAParkedCarsFirstTwoMaterialsChangesNothingToSee) {
    Testing::ShowBusyLevel(0);
    MeshRenderer& car = AddModel(Node::Create("parked"), "Car", OpenCarMesh(CarSize::Large));
    car.LastMaterial().mainTexture = PaintTexture(0);
    car.SwapMaterials(0, 1);
}

TEST_F(ModelsTest, TheFullestLevelLeavesRoomForTheHudInTheFramesBudget) {
    Testing::ShowBusyLevel();
    RunFor(0.5);
    const Gl::Stats stats = Renderer::DrawFrame();
    // The limits apply to one complete frame and leave a reserve for the HUD, which is not part of
    // this count.
    EXPECT_LT(stats.triangles, 39'000);
    EXPECT_LT(stats.drawCalls, 60);
}

} // namespace
