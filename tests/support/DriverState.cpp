#include "engine/scene/Scenes.h"
#include "player/UserData.h"
#include "support/Driver.h"

namespace Testing {

Json DescribeState() {
    using Zor::UserData;
    return {{"scene", Engine::Scenes::ActiveIndex()},
            {"level", UserData::CurrentLevel()},
            {"coins", UserData::CurrentCoin()},
            {"keys", UserData::CurrentKey()}};
}

} // namespace Testing
