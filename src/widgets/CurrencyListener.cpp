/*
 * Keeps a label in step with a balance. `currencyCache` holds the number now on the label, since
 * every change of text passes through `SetText`; a count that is cut short therefore goes on from
 * the number last shown.
 */
#include "widgets/CurrencyListener.h"

#include "engine/time/Time.h"
#include "widgets/SFX.h"
#include "widgets/StringUtils.h"

#include <algorithm>

namespace Zor {

// In digits: 9999 is written in full, 10000 is shortened.
constexpr std::size_t kLongestInFull = 4;

void CurrencyCounter::OnEnable() {
    // Starting from the present balance means that nothing counts up on activation.
    currencyCache = Value();
    UpdateVisual(false);
}

void CurrencyCounter::UpdateVisual(bool showCounting) {
    // Two counts at once would write to the label in turn.
    StopAllRoutines();
    const std::uint64_t value = Value();
    if (currencyCache < value)
        StartRoutine(IECounting(currencyCache, value, showCounting));
    else
        SetText(value);
}

Routine CurrencyCounter::IECounting(std::uint64_t from, std::uint64_t to, bool playCountingSfx) {
    if (playCountingSfx) SFX::Instance()->PlaySound(SoundEvent::CurrencyCounting, 1);
    // A duration of zero skips the loop, and the final `SetText` shows the balance directly.
    for (float elapsed = 0; elapsed < animDuration && currencyCache < to;) {
        elapsed += Time::Delta();
        // Single precision can land outside the range, or beyond what a balance can hold.
        const float shown = float(from) + float(to - from) * std::min(elapsed / animDuration, 1.f);
        // From 100 to 200, half the duration shows 150.
        SetText(shown >= float(to) ? to : std::clamp(std::uint64_t(shown), from, to));
        co_await Wait::NextFrame();
    }
    SetText(to);
}

void CurrencyCounter::SetText(std::uint64_t value) {
    currencyCache = value;
    const std::string digits = std::to_string(value);
    currencyText->SetText(digits.size() <= kLongestInFull ? StringUtils::ToDotCurrency(digits)
                                                          : StringUtils::ToBigNumber(digits));
}

} // namespace Zor
