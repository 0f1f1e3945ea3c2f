/*
 * Registers the commands for long unattended runs, which pass their arguments to Monkey or Soak.
 * Only "soak" reports figures, and only if the run gets through without an exception.
 */
#include "Drive/Command.h"
#include "Drive/Monkey.h"
#include "Drive/Soak.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

const Command MonkeyCommand("monkey",
                            [](HeadlessGame& game, Arguments& arguments, Json&) { Monkey(game).Run(arguments.Seconds()); });

const Command MatchesCommand("matches", [](HeadlessGame& game, Arguments& arguments, Json&) {
    // The cast drops the fraction, so 2.9 plays two matches.
    Soak(game, Soak::Weather::Calm).PlayMatches(static_cast<int>(arguments.Number()));
});

const Command SoakCommand("soak", [](HeadlessGame& game, Arguments& arguments, Json& answer) {
    const std::string weather = arguments.Word();
    if (weather != "calm" && weather != "stormy") {
        throw DriveException("The weather is 'calm' or 'stormy'.");
    }

    Soak soak(game, weather == "calm" ? Soak::Weather::Calm : Soak::Weather::Stormy);
    try {
        soak.Run(arguments.Seconds());
    } catch (const DriveException& fault) {
        // Puts the running time in front, as in "after 412 s: ...". Other kinds of exceptions pass
        // through unchanged to the general handler in RunCommand.
        throw DriveException("after {:.0f} s: {}", game.SecondsRun(), fault.what());
    }

    answer.Set("seconds", static_cast<int>(game.SecondsRun()));
    answer.Set("liveObjects", Object::LiveCount());
    answer.Set("screens", Json::Array({soak.Screens().begin(), soak.Screens().end()}));
    answer.Set("excused", Json::Array({soak.ExcusedErrors().begin(), soak.ExcusedErrors().end()}));
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
