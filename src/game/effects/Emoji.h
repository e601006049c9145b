#pragma once

#include "core/Singleton.h"
#include "engine/ui/Image.h"
#include "game/Parkora.h"

namespace Tovrin::Parkora {

/// The bubble over a passenger's head. It always faces the camera.
class EmojiUI : public Component {
public:
    static EmojiUI& AddTo(Node& passenger, Vector3 localPosition);

    /// Pops up with `icon`, rocks, shrinks away and hides its node.
    void OnInit(const Ui::Sprite& icon);

private:
    Ref<Ui::Image> icon;
    Ref<Node> skin;
};

/// While the level is playing, gives a random waiting passenger a bubble every few seconds.
class EmojiManager : public SingletonBehaviour<EmojiManager> {
public:
    void StartEmotionLoop();
    /// Whether a draw stands exactly four places from the last one, and so is repeated.
    static bool IsAgainRandom(int index, int newIndex) {
        return newIndex == index + 4 || index == newIndex + 4;
    }

private:
    void OnEnable() override;
    void DelayStartEmotionLoop();
    Routine EmotionLoop();

    bool isEmotionLoopRunning = false;
    /// The game time of the last start that was let through; the first needs a second too.
    double lastCallTime = 0;
};

} // namespace Tovrin::Parkora
