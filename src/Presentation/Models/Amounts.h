#pragma once

#include "Core/UpdatedField.h"

namespace Quandrel::Games::Vtx {

/// A currency's change as plain numbers, which is what the trays count in.
template <class TCurrency>
UpdatedField<int> AmountsOf(const UpdatedField<TCurrency>& balance) {
    return {balance.OldValue.Amount, balance.NewValue.Amount};
}

} // namespace Quandrel::Games::Vtx
