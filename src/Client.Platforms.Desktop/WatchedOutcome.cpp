/*
 * Reads an outcome when a watch begins and again when the named setting changes. The callback
 * holds both objects weakly, so the subscription keeps neither of them alive.
 */
#include "Client.Platforms.Desktop/WatchedOutcome.h"

#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

Ref<WatchedOutcome> WatchedOutcome::Watch(const Ref<GameSettings>& settings, std::string setting) {
    const auto watched = Adopt(new WatchedOutcome(settings->Outcome(setting)));
    settings->OnChanged(
        [watched = Weak(watched), settings = Weak(settings), setting = std::move(setting)](const std::string& changed) {
            if (const auto live = watched.Lock(); live && changed == setting) {
                live->outcome = settings.Lock()->Outcome(setting);
            }
        });
    return watched;
}

} // namespace Quandrel::Games::Vtx::Desktop
