#pragma once

#include "Drive/HeadlessGame.h"
#include "Drive/Monkey.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Drive {

/// A long life of a restless player: rounds of monkeying, matches, absences and restarts. Each round has to end on the home
/// screen, with the progress saved, nothing leaked and no error that a failing stand-in does not explain.
///
/// In calm weather it looks at the screens only once they have settled, and touches them once what listens on them has
/// stopped changing, and each of its choices draws on its own, so a seed takes the same path through the game whether a
/// screen, or the rows that it makes once open, take one frame or three to arrive. Its pauses and its length are the
/// driver's time, which leaves out the frames of screens on their way or under a wipe.
class Soak {
public:
    /// In a storm the stand-ins fail at random, and some taps do not wait for the screens to settle.
    enum class Weather : std::uint8_t { Calm, Stormy };

    Soak(HeadlessGame& game, Weather weather);

    /// For that many seconds of the driver's time. Throws at the first fault; what led to it is on standard error.
    void Run(double seconds);

    /// Plays one match after another, from home to home, with no more monkeying than gets it there.
    void PlayMatches(int count);

    /// The screens that have opened, and the errors that a storm excused.
    const std::set<std::string>& Screens() const { return screens; }
    const std::set<std::string>& ExcusedErrors() const { return excusedErrors; }

private:
    void PlayRound();
    void TakeStep();
    void PlayMatch();
    void UpsetStandIns();
    void CalmStandIns();
    void SetStandIn(std::string_view name, std::string_view answer);
    void GoHome();
    bool IsAtHome() const;

    void CheckFindings();
    void CheckProgress();
    void CheckLiveObjects();

    void Trace(const std::string& event) const;
    void Do(const std::string& command);

    HeadlessGame& game;
    Weather weather;
    Monkey monkey;
    std::map<std::string, std::string> standIns;
    std::set<std::string> screens;
    std::set<std::string> excusedErrors;
    std::set<std::string> blemishes; ///< They fail the run only at its end, so as not to hide worse.
    int matchesPlayed = 0;
    std::optional<std::int64_t> firstLiveObjects;
};

} // namespace Quandrel::Games::Vtx::Drive
