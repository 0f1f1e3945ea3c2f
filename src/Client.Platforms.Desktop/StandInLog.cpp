#include "Client.Platforms.Desktop/StandInLog.h"

namespace Quandrel::Games::Vtx::Desktop {

Ref<StandInLog> StandInLog::Watch(const Ref<GameSettings>& settings, std::string setting, std::string lead, std::string failure) {
    const auto log = Adopt(new StandInLog(settings->Outcome(setting), std::move(lead), std::move(failure)));
    settings->OnChanged([log = Weak(log), settings = Weak(settings), setting = std::move(setting)](const std::string& changed) {
        if (const auto live = log.Lock(); live && changed == setting) {
            live->outcome = settings.Lock()->Outcome(setting);
        }
    });
    return log;
}

} // namespace Quandrel::Games::Vtx::Desktop
