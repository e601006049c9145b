#pragma once

#include "core/Singleton.h"

#include <cstddef>

namespace Zor {

/// Downloads from cloud storage. The service is switched off in this build: every download only
/// says so in the log, and never calls back.
class CloudStorage : public SingletonBehaviourDontDestroy<CloudStorage> {
public:
    void CallOnAvailable(Action task);
    void InitCloudStorage() {}

    /// The file's address, its bytes, or a copy on disk.
    void Download(const std::string& cloudChildPath, std::function<void(std::string)> callback);
    void Download(const std::string& cloudChildPath, int maxAllowSize = 1024,
                  std::function<void(std::vector<std::byte>)> callback = {});
    void Download(const std::string& cloudChildPath, const std::string& destinationFilePath);

    static void DebugLog(const std::string& message, bool error = false);

private:
    void OnAwake() override;

    bool available = false;
    Signal<> callOnAvailable;
};

} // namespace Zor
