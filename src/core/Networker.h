#pragma once

#include "core/Zor.h"
#include "engine/host/Application.h"

namespace Zor {

class Networker {
public:
    /// Whether the device reports any way to the internet; no connection is tried.
    static bool IsInternetAvaiable() {
        return Application::InternetReachability() != Application::Reachability::NotReachable;
    }
};

} // namespace Zor
