#pragma once

#include "core/Events.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"

namespace Zor {

/// Shows a balance on a label: a fall at once, a rise by counting up in game time.
class CurrencyCounter : public Component {
public:
    Ref<Ui::Label> currencyText;
    float animDuration = 0.3f;

    virtual Zor::CurrencyType CurrencyType() const = 0;
    virtual std::uint64_t Value() const = 0;

    /// `showCounting` only decides whether a rise is heard.
    void UpdateVisual(bool showCounting);

protected:
    void OnEnable() override;

private:
    Routine IECounting(std::uint64_t from, std::uint64_t to, bool playCountingSfx);
    void SetText(std::uint64_t value);

    std::uint64_t currencyCache = 0;
};

/// A counter that follows the change event `T` while its node is active.
template <class T>
class CurrencyListener : public CurrencyCounter {
protected:
    virtual bool CanShowCounting(const T& param) const { return param.showCounting; }

private:
    void OnEnable() override {
        AddListener<T>(*this, &CurrencyListener::OnCurrencyChanged);
        CurrencyCounter::OnEnable();
    }
    void OnCurrencyChanged(const T& param) { UpdateVisual(CanShowCounting(param)); }
};

template <class T, CurrencyType kType, std::uint64_t (*kBalance)()>
class BalanceListener : public CurrencyListener<T> {
public:
    Zor::CurrencyType CurrencyType() const override { return kType; }
    std::uint64_t Value() const override { return kBalance(); }
};

using CashListener = BalanceListener<UserData::OnCashChanged, CurrencyType::Cash, UserData::CurrentCash>;
using GemListener = BalanceListener<UserData::OnGemChanged, CurrencyType::Gem, UserData::CurrentGem>;
using TicketListener =
    BalanceListener<UserData::OnTicketChanged, CurrencyType::Ticket, UserData::CurrentTicket>;
using CoinListener = BalanceListener<UserData::OnCoinChanged, CurrencyType::Coin, UserData::CurrentCoin>;

} // namespace Zor

using CollectKeyListener =
    Zor::BalanceListener<Zor::UserData::OnKeyChanged, Zor::CurrencyType::Key, Zor::UserData::CurrentKey>;
