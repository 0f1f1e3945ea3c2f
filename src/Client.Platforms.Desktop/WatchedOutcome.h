#pragma once

#include "Infrastructure/Configuration/GameSettings.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

using Infrastructure::GameSettings;
using Infrastructure::StandInOutcome;

/// What a stand-in's setting says (the answer it is set to give, or whether it is on), read once and again only as the
/// setting changes, so that a stand-in called in many frames looks nothing up and a changed setting still takes effect at
/// its next call.
template <typename Value>
class WatchedSetting final : public Object {
public:
    static Ref<WatchedSetting> Watch(const Ref<GameSettings>& settings, std::string setting) {
        const auto watched = Adopt(new WatchedSetting(Read(*settings, setting)));
        watched->watching = settings->OnChanged(
            [watched = Weak(watched), settings = Weak(settings), setting = std::move(setting)](const std::string& changed) {
                if (const auto live = watched.Lock(); live && changed == setting) {
                    live->value = Read(*settings.Lock(), setting);
                }
            });
        return watched;
    }

    /// The settings stop telling it of changes, which a stand-in made again would otherwise add to at every start.
    ~WatchedSetting() override { watching.Complete(); }

    Value Get() const { return value; }

private:
    explicit WatchedSetting(Value value) : value(value) {}

    static Value Read(const GameSettings& settings, const std::string& setting) {
        if constexpr (std::is_same_v<Value, bool>) {
            return settings.Flag(setting);
        } else {
            return settings.Outcome(setting);
        }
    }

    Value value;
    CompleteToken watching;
};

using WatchedOutcome = WatchedSetting<StandInOutcome>;
using WatchedFlag = WatchedSetting<bool>;

} // namespace Quandrel::Games::Vtx::Desktop
