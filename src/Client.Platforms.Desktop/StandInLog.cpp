/*
 * Joins a watched setting to the two texts; the constructor is private, so logs are made through
 * `Watch`.
 */
#include "Client.Platforms.Desktop/StandInLog.h"

namespace Quandrel::Games::Vtx::Desktop {

Ref<StandInLog> StandInLog::Watch(const Ref<GameSettings>& settings, std::string setting, std::string lead, std::string failure) {
    return Adopt(new StandInLog(WatchedOutcome::Watch(settings, std::move(setting)), std::move(lead), std::move(failure)));
}

} // namespace Quandrel::Games::Vtx::Desktop
