#pragma once

#include "core/Zor.h"

/// The puzzle and its screens. All of it runs on the main thread.
namespace Tovrin::Parkora {

using namespace Zor;

class CarCtrl;
class ClientCtrl;
class KeyCtrl;
class LevelCtrl;
class PlaneCtrl;
class SlotParking;

} // namespace Tovrin::Parkora
