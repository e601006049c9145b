#pragma once

#include "game/Parkora.h"
#include "widgets/ButtonEffect.h"

/// What the revive screen and the booster popup share: an offer of one thing for a video or for
/// coins, whose buttons come in one after another, in game time.
namespace Tovrin::Parkora::Offer {

inline constexpr float kCoinButtonDelay = 1;
inline constexpr float kExitButtonDelay = 2;

/// Shows the button, widens it from nothing, and then lets it pulse.
void RevealVideoButton(ButtonEffect& button);
void RevealCoinButton(Ui::Button& button);

/// Hidden and dead, whatever it was doing.
void WithholdExitButton(Ui::Button& button);
/// It responds once it has faded in.
void FadeInExitButton(Ui::Button& button);
void ShowExitButton(Ui::Button& button);

/// Whether the player has `price` coins; if not, a toast says so.
bool CanAfford(std::uint64_t price);
void Charge(std::uint64_t price);

/// Whether an ad is on its way in or out. Its reward may still come, so the offer must stay open.
bool IsAwaitingAd();

} // namespace Tovrin::Parkora::Offer
