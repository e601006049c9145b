#pragma once

#include "shell/loading/LoadingProgressBar.h"

/// The pieces that the first scene and the transition overlay share, so that one gives way to the
/// other unseen. Each is a new child of a full-screen rectangle, and fades whole with its image.
namespace Zor::LoadingLook {

/// Sky, skyline and street. It catches every tap.
Ui::Image& AddBackdrop(Node& parent);
Ui::Image& AddLogo(Node& parent);
LoadingProgressBar& AddBar(Node& parent);

} // namespace Zor::LoadingLook
