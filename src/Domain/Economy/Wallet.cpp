/*
 * Keeps three balances and changes them through Set, which marks the model dirty and broadcasts
 * the old and new value. Additions use a saturating sum, while a spend is first checked against
 * the balance and gives an empty result when refused. The summaries report what was applied, which
 * can be less than what was asked for.
 */
#include "Domain/Economy/Wallet.h"

#include "Domain/DomainMessages.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

void LogChange(std::string_view verb, ICurrency delta, ICurrency newBalance, const std::string& reason) {
    QdLog::GetForType<Wallet>()->Debug(
        fmt::format("{} {}.", verb, EnumName(delta.Type)),
        {Arg::Int("Delta", delta.Amount), Arg::Int("NewBalance", newBalance.Amount), Arg::String("Reason", reason)});
}

} // namespace

Wallet::Wallet(Ref<IMessageBus> messageBus, WalletState state) : messageBus(std::move(messageBus)), state(state) {}

ICurrency Wallet::Get(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Hard: return state.Hard;
    case CurrencyType::Soft: return state.Soft;
    case CurrencyType::Firm: return state.Firm;
    }
    throw std::invalid_argument(fmt::format("Unexpected CurrencyType: {}", EnumName(type)));
}

// A cost equal to the balance is affordable. The sign is not looked at, so TrySpend tests for
// negative amounts itself.
bool Wallet::CanAfford(ICurrency cost) const {
    return cost.Amount <= Get(cost.Type).Amount;
}

FirmCcyUpdateSummary Wallet::AddFirm(FirmCcy amount, std::string reason) {
    return Add(state.Firm, amount, std::move(reason));
}

HardCcyUpdateSummary Wallet::AddHard(HardCcy amount, std::string reason) {
    return Add(state.Hard, amount, std::move(reason));
}

SoftCcyUpdateSummary Wallet::AddSoft(SoftCcy amount, std::string reason) {
    return Add(state.Soft, amount, std::move(reason));
}

std::optional<CcyUpdateSummary> Wallet::TrySpend(ICurrency amount, std::string reason) {
    // A price can come from remote configuration, and a negative one would pay the player.
    if (amount.Amount < 0 || !CanAfford(amount)) {
        QdLog::GetForType<Wallet>()->Debug(fmt::format("Insufficient {}.", EnumName(amount.Type)),
                                           {Arg::Int("Requested", amount.Amount), Arg::Int("Available", Get(amount.Type).Amount),
                                            Arg::String("Reason", reason)});
        return std::nullopt;
    }

    // Cannot overflow or go below zero, since the amount is now known to lie between 0 and the
    // balance.
    const int remaining = Get(amount.Type).Amount - amount.Amount;
    switch (amount.Type) {
    case CurrencyType::Hard: Set(state.Hard, HardCcy{remaining}); break;
    case CurrencyType::Soft: Set(state.Soft, SoftCcy{remaining}); break;
    case CurrencyType::Firm: Set(state.Firm, FirmCcy{remaining}); break;
    }

    LogChange("Spend", amount, Get(amount.Type), reason);
    // Delta is the positive amount taken: spending 30 of 100 gives a Delta of 30 and a NewBalance
    // of 70.
    return CcyUpdateSummary{amount, Get(amount.Type), amount.Type, std::move(reason)};
}

template <class TCcy>
BalanceUpdateSummary<TCcy> Wallet::Add(TCcy& balance, TCcy amount, std::string reason) {
    const TCcy newBalance{SaturatingAdd(balance.Amount, amount.Amount)};
    // Taken from the capped balance, not from the request: 10 added to a balance 5 below the int
    // maximum gives a delta of 5.
    const TCcy delta = newBalance - balance;
    Set(balance, newBalance);

    LogChange("Receive", delta, newBalance, reason);
    return {delta, newBalance, std::move(reason)};
}

template <class TCcy>
void Wallet::Set(TCcy& balance, TCcy value) {
    // Adding or spending 0 stops here, yet its caller still returns a summary.
    if (value == balance) {
        return;
    }

    Dirty();
    // The balance is replaced before the broadcast, so a listener that reads the wallet sees the
    // new value.
    const TCcy old = std::exchange(balance, value);
    messageBus->Broadcast(CcyUpdated<TCcy>{old, value});
}

} // namespace Quandrel::Games::Vtx
