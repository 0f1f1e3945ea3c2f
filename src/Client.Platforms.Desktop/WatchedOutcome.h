#pragma once

#include "Infrastructure/Configuration/GameSettings.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string>

namespace Quandrel::Games::Vtx::Desktop {

using Infrastructure::GameSettings;
using Infrastructure::StandInOutcome;

/// The answer that a stand-in is set to give, read once and again only as its setting changes, so that a stand-in called in
/// many frames looks nothing up and a changed setting still takes effect at its next call.
class WatchedOutcome final : public Object {
public:
    static Ref<WatchedOutcome> Watch(const Ref<GameSettings>& settings, std::string setting);

    StandInOutcome Get() const { return outcome; }

private:
    explicit WatchedOutcome(StandInOutcome outcome) : outcome(outcome) {}

    StandInOutcome outcome;
};

} // namespace Quandrel::Games::Vtx::Desktop
