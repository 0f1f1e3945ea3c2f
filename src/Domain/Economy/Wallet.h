#pragma once

#include "Core/Currency.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

/// What adding to one balance did.
template <class TCcy>
struct BalanceUpdateSummary {
    TCcy Delta;
    TCcy NewBalance;
    std::string Reason;

    TCcy OldBalance() const { return NewBalance - Delta; }
};

using SoftCcyUpdateSummary = BalanceUpdateSummary<SoftCcy>;
using HardCcyUpdateSummary = BalanceUpdateSummary<HardCcy>;
using FirmCcyUpdateSummary = BalanceUpdateSummary<FirmCcy>;

/// What a successful spend did.
struct CcyUpdateSummary {
    ICurrency Delta;
    ICurrency NewBalance;
    CurrencyType Type;
    std::string Reason;
};

struct WalletState {
    FirmCcy Firm;
    HardCcy Hard;
    SoftCcy Soft;

    bool operator==(const WalletState&) const = default;
};

/// The player's coins, gems and credits. Every change of a balance is broadcast.
class Wallet : public ModelBase {
public:
    Wallet(Ref<IMessageBus> messageBus, WalletState state);

    const WalletState& State() const { return state; }
    FirmCcy Firm() const { return state.Firm; }
    HardCcy Hard() const { return state.Hard; }
    SoftCcy Soft() const { return state.Soft; }
    ICurrency Get(CurrencyType type) const;
    bool CanAfford(ICurrency cost) const;

    FirmCcyUpdateSummary AddFirm(FirmCcy amount, std::string reason);
    HardCcyUpdateSummary AddHard(HardCcy amount, std::string reason);
    SoftCcyUpdateSummary AddSoft(SoftCcy amount, std::string reason);

    /// Gives nothing, and changes nothing, when the amount is negative or above the balance.
    std::optional<CcyUpdateSummary> TrySpend(ICurrency amount, std::string reason);

private:
    template <class TCcy>
    BalanceUpdateSummary<TCcy> Add(TCcy& balance, TCcy amount, std::string reason);

    template <class TCcy>
    void Set(TCcy& balance, TCcy value);

    Ref<IMessageBus> messageBus;
    WalletState state;
};

using IReadonlyWallet = Wallet;

} // namespace Quandrel::Games::Vtx
