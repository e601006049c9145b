#pragma once

#include <string>

namespace Zor {

/// The ad network that an ad came from.
enum class Mediation { admob = 1, ironSource, appLovin };

/// The name as reports send it; the digits for a value that has none.
std::string ToString(Mediation mediation);

namespace Api::Ads {

enum class AdSlotFormat { None, AOA, Banner, Inter, Reward, RewardInter, MRec, Native };

std::string ToString(AdSlotFormat format);
std::string LowerName(AdSlotFormat format);
std::string UpperName(AdSlotFormat format);

} // namespace Api::Ads

using Api::Ads::AdSlotFormat;

} // namespace Zor
