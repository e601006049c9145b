#pragma once

#include "core/Singleton.h"

// clang-format off
#define ZOR_REMOTE_KEYS(X) \
    X(ad_test_devices_android) X(ad_test_devices_ios) X(admob_UMP_enable) X(ad_resume_enable) \
    X(ad_resume_from_played_times) X(ad_resume_capping) X(ad_aoa_resume_enable) \
    X(ad_inter_resume_enable) X(ad_aoa_openapp_first_install) X(ad_aoa_openapp) X(ad_inter_enable) \
    X(ad_inter_from_played_times) X(ad_inter_from_level) X(ad_inter_capping) \
    X(ad_inter_after_reward_capping) X(ad_banner_enable) X(ad_banner_is_adaptive_enable) \
    X(ad_banner_collapsible_enable) X(ad_banner_collapsible_fallback_enable) \
    X(ad_banner_collapsible_auto_refresh) X(ad_banner_collapsible_reload_interval) \
    X(ad_banner_from_played_times) X(rating_popup) X(rating_location) X(debug_devices) X(play_offline)
// clang-format on

namespace Zor {

/// The names of the remote keys. Each is its field's own name, unless the asset renames it.
class RemoteKey : public SingletonResourcesScriptable<RemoteKey> {
public:
#define ZOR_REMOTE_KEY(field) std::string field = #field;
    ZOR_REMOTE_KEYS(ZOR_REMOTE_KEY)
#undef ZOR_REMOTE_KEY

    void Read(const JsonField& json);
};

} // namespace Zor
