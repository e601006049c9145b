#pragma once

#include "engine/assets/JsonField.h"

#include <string>

// clang-format off
/// The names whose default is the field's own name.
#define ZOR_TRACKING_OWN_NAMES(X) \
    X(af_aoa_api_called) X(af_aoa_displayed) X(af_native_api_called) X(af_native_displayed) \
    X(af_mrec_displayed) X(af_banner_displayed) X(af_inters_ad_eligible) \
    X(af_inters_passed_capping_time) X(af_inters_api_called) X(af_inters_load_fail) \
    X(af_inters_displayed) X(af_rewarded_ad_eligible) X(af_rewarded_api_called) X(af_rewarded_load_fail) \
    X(af_rewarded_displayed) X(af_rewarded_completed) X(af_rewarded_inter_ad_eligible) \
    X(af_rewarded_inter_api_called) X(af_rewarded_inter_displayed) X(af_rewarded_inter_completed) \
    X(ad_aoa_loaded) X(ad_aoa_show) X(ad_aoa_click) X(ad_mrec_show) X(ad_native_loaded) \
    X(ad_native_show) X(ad_banner_loaded) X(ad_banner_show) X(ad_inter_eligible) \
    X(ad_inter_passed_capping_time) X(ad_inter_loaded) X(ad_inter_show) X(ad_inter_click) \
    X(ad_inter_close) X(ad_reward_eligible) X(ad_reward_click) X(ad_reward_loaded) X(ad_reward_show) \
    X(ad_reward_completed) X(ad_reward_inter_eligible) X(ad_reward_inter_click) \
    X(ad_reward_inter_loaded) X(ad_reward_inter_show) X(ad_reward_inter_completed) X(last_placement) \
    X(last_placement_inter) X(total_interstitial_ads) X(last_placement_rewarded_video) \
    X(total_rewarded_video_ads) X(last_placement_rewarded_inter) X(total_rewarded_inter_ads) \
    X(zor_ad_aoa_loaded) X(zor_ad_aoa_show) X(zor_ad_mrec_show) X(zor_ad_native_loaded) \
    X(zor_ad_native_show) X(zor_ad_banner_show) X(zor_ad_inter_eligible) \
    X(zor_ad_inter_passed_capping_time) X(zor_ad_inter_loaded) X(zor_ad_inter_show) \
    X(zor_ad_inter_click) X(zor_ad_reward_eligible) X(zor_ad_reward_click) X(zor_ad_reward_loaded) \
    X(zor_ad_reward_show) X(zor_ad_reward_completed) X(zor_ad_reward_inter_eligible) \
    X(zor_ad_reward_inter_click) X(zor_ad_reward_inter_loaded) X(zor_ad_reward_inter_show) \
    X(zor_ad_reward_inter_completed) X(days_played) X(retention_day) X(level_max) X(last_level) \
    X(af_level_start) X(af_level_achieved) X(af_level_win) X(af_level_lose) X(level_start) X(level_end)

/// The names with another default, or with none.
#define ZOR_TRACKING_OTHER_NAMES(X) \
    X(current_level, "level") X(af_complete_level_x, "completed_level_") X(af_level_id_param, "lv") \
    X(start_level_x, "start_level_") X(win_level_x, "win_level_") X(lose_level_x, "lose_level_") \
    X(checkpoint_x, "checkpoint_") X(win_level, "level_passed") X(lose_level, "level_failed") \
    X(level_duration_param, "timeplayed") X(level_id_param, "level") \
    X(ad_inter_show_x, "") X(ad_reward_show_x, "") X(ad_reward_inter_show_x, "") X(aj_inters_show, "") \
    X(aj_inters_displayed, "") X(aj_rewarded_show, "") X(aj_rewarded_displayed, "") X(aj_purchase, "") \
    X(aj_content_id, "") X(aj_purchase_orders, "") X(aj_currency_code, "") X(aj_level_start, "") \
    X(aj_level_achieved, "") X(aj_level_fail, "") X(open_app, "") X(loading_start, "") \
    X(loading_end, "") X(button_click_x, "")
// clang-format on

namespace Zor::Api::Analytics {

/// The catalogue of event names, user-property names, parameter keys and Adjust tokens ("aj_").
/// Its asset may replace any of them; an event whose name is empty is not sent. A field that ends
/// in "_x" is a prefix, and one that ends in "_param" a parameter key.
struct TrackingEvent {
#define ZOR_OWN_NAME(field) std::string field = #field;
#define ZOR_OTHER_NAME(field, name) std::string field = name;
    ZOR_TRACKING_OWN_NAMES(ZOR_OWN_NAME)
    ZOR_TRACKING_OTHER_NAMES(ZOR_OTHER_NAME)
#undef ZOR_OWN_NAME
#undef ZOR_OTHER_NAME

    /// The share of a sale's price that is reported as revenue.
    float IapRevenueRatio = 0.63f;

    void Read(const Engine::JsonField& json);
};

} // namespace Zor::Api::Analytics
