/*
 * Registers the commands that move the game along or put it into a certain state: waiting,
 * pausing, opening a fixture, restarting and changing settings. They hand the work to the game, a
 * fixture or the message bus, and those that read arguments take them from left to right.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Drive/Command.h"
#include "Drive/Fixture.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

const Command WaitCommand("wait", [](HeadlessGame& game, Arguments& arguments, Json&) { game.RunFor(arguments.Seconds()); });

const Command AwaitCommand("await", [](HeadlessGame& game, Arguments& arguments, Json&) {
    const std::string screen = arguments.Word();
    // The patience is optional and is read after the screen's name, which has to be off the text
    // by then.
    game.AwaitScreen(screen, arguments.IsEmpty() ? HeadlessGame::DefaultPatience : arguments.Seconds());
});

const Command PauseCommand("pause", [](HeadlessGame& game, Arguments& arguments, Json&) { game.Pause(arguments.Seconds()); });

const Command OpenCommand("open", [](HeadlessGame& game, Arguments& arguments, Json&) {
    const auto& fixture = Fixture::Find(arguments.Word(), "fixture");
    // The fixture sets up its scene through the stage, which settles before the command answers.
    Stage stage(game);
    fixture(stage);
    stage.Settle();
});

const Command FixturesCommand("fixtures", [](HeadlessGame&, Arguments&, Json& answer) {
    Json names = Json::Array();
    for (const std::string& name : Fixture::Names()) {
        names.Add(name);
    }
    answer.Set("fixtures", std::move(names));
});

const Command RestartCommand("restart", [](HeadlessGame& game, Arguments& arguments, Json&) {
    RestartApp request;
    if (!arguments.IsEmpty()) {
        // An unknown locale throws before the broadcast, so the app is not restarted. Without an
        // argument the request keeps its default locale.
        request.Locale = Locale::TryParse(arguments.Word());
        if (!request.Locale) {
            throw DriveException("Unknown locale.");
        }
    }
    game.Resolve<IMessageBus>()->Broadcast(request);
    game.Step();
});

const Command SetCommand("set", [](HeadlessGame& game, Arguments& arguments, Json&) {
    game.Resolve<Infrastructure::GameSettings>()->Assign(arguments.Rest());
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
