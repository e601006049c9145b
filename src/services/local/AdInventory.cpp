/*
 * Simulates an ad network's inventory: loads and full-screen shows are answered through After, so
 * callers hear nothing until a later frame. Full-screen shows end up as cards from AdViews, while
 * an AdBox keeps one view whose presence follows its two flags.
 */
#include "services/local/AdInventory.h"

#include "engine/host/Application.h"
#include "services/local/AdViews.h"
#include "services/local/Delay.h"

#include <algorithm>

namespace Services::Local {
namespace {

using namespace Engine;

constexpr double kLoadSeconds = 0.25;

struct Offer {
    std::string_view format;
    double revenue;
    std::string_view title;
    bool rewards = false;
};

constexpr Offer kOffers[] = {{"Banner", 0.0002},
                             {"MRec", 0.0005},
                             {"AOA", 0.004, "Welcome back!"},
                             {"Inter", 0.008, "A short break"},
                             {"Reward", 0.015, "Rewarded video", true},
                             {"RewardInter", 0.012, "Bonus break", true}};

// The format must be spelled exactly as in kOffers, since the search result is dereferenced at
// once. The reference points into a static table, so a delayed callback may hold it.
const Offer& OfferOf(std::string_view format) {
    return *std::ranges::find(kOffers, format, &Offer::format);
}

} // namespace

double AdInventory::Revenue(std::string_view format) {
    return OfferOf(format).revenue;
}

void AdInventory::Load(std::string_view format, const Journal::Arguments& arguments,
                       std::function<void(OptionalAdError)> done) const {
    Journal::Write(service, "Load", format, arguments);
    // Copies fill rather than this, because callers may use a temporary inventory. The network is
    // checked when the answer is due, not at the call, and takes precedence over NoFill.
    After(kLoadSeconds, [fill = fill, done] {
        if (Application::InternetReachability() == Application::Reachability::NotReachable)
            done(AdError{2, "No network"});
        else if (fill == AdFill::NoFill)
            done(AdError{3, "No fill"});
        else
            done(std::nullopt);
    });
}

void AdInventory::ShowFullScreen(std::string_view format, bool loaded, ShowEvents events) const {
    After(0, [*this, &offer = OfferOf(format), loaded, events] {
        if (!loaded || fill == AdFill::ShowFails || AdViews::IsCardShowing()) {
            Journal::Write(service, "ShowFailed", offer.format);
            return events.failed(AdError{1, "The ad could not be shown"});
        }
        Journal::Write(service, "Show", offer.format);
        const Settings::Ads& ads = Settings::Current().ads;
        // An earned reward comes before closed, or after it when rewardAfterClose is set. A card
        // closed too early reports closed alone.
        AdViews::ShowCard(service, offer.title,
                          offer.rewards ? std::optional(ads.rewardSeconds) : std::nullopt,
                          [events, late = ads.rewardAfterClose](bool earned) {
                              if (earned && !late) Call(events.rewarded);
                              events.closed();
                              if (earned && late) Call(events.rewarded);
                          });
        events.opened();
    });
}

void AdBox::OnLoaded() {
    loaded = true;
    Refresh();
}

void AdBox::SetHidden(bool hide) {
    if (hide) Journal::Write(inventory.service, "Hide", Format());
    hidden = hide;
    Refresh();
}

void AdBox::Destroy() {
    Journal::Write(inventory.service, "Destroy", Format());
    loaded = false;
    Refresh();
}

// Both flags must agree before a view exists: a box that loads while hidden draws nothing until
// SetHidden(false). An existing view is left alone, so repeated loads add no second view or "Show"
// line.
void AdBox::Refresh() {
    if (!loaded || hidden) {
        AdViews::Remove(std::exchange(view, nullptr));
    } else if (!view) {
        Journal::Write(inventory.service, "Show", Format());
        view = AdViews::ShowBox(inventory.service, size, position);
    }
}

} // namespace Services::Local
