#pragma once

#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx {

/// Measures how long one screen stays open, leaving out time in the background.
class LingerTimer {
public:
    void Start(std::string_view key) { timing = Timing{std::string(key)}; }
    void Cancel() { timing.reset(); }

    /// Ends the timing, and gives its length if it was for this key and the game is in the foreground.
    std::optional<TimeSpan> TryStop(std::string_view key) {
        const auto ended = std::exchange(timing, std::nullopt);
        if (!ended || ended->Key != key || !ended->Running) {
            return std::nullopt;
        }
        return ended->Banked + ended->Running->Elapsed();
    }

    void Pause() {
        if (timing && timing->Running) {
            timing->Banked += timing->Running->Elapsed();
            timing->Running.reset();
        }
    }

    void Resume() {
        if (timing && !timing->Running) {
            timing->Running.emplace();
        }
    }

private:
    struct Timing {
        std::string Key;
        TimeSpan Banked = TimeSpan::Zero;
        std::optional<Stopwatch> Running = Stopwatch();
    };

    std::optional<Timing> timing;
};

} // namespace Quandrel::Games::Vtx
