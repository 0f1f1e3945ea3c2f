/*
 * Registers a command that signs the player out, deletes the local account and restarts the app,
 * optionally with a stored profile in place of the old one.
 */
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Application/Storage/ProfileStorage.h"
#include "Application/UseCases/ProfileEdits.h"
#include "Application/UseCases/UseCaseFactory.h"
#include "Drive/Command.h"
#include "Drive/StoredProfiles.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// The device forgets its player, while the servers keep what they have.
const Command ReinstallCommand("reinstall", [](HeadlessGame& game, Arguments& arguments, Json&) {
    game.Resolve<IAuthenticator>()->SignOut();
    game.Resolve<IUseCaseFactory>()->Get<UserDeletesLocalAccount>()->Execute();
    if (!arguments.IsEmpty()) {
        // Saved after the deletion, so that it is not deleted along with the old account.
        game.Resolve<ISaveUserProfileDto>()->Execute(ReadStoredProfile(arguments.Word()));
    }

    const auto bus = game.Resolve<IMessageBus>();
    bus->Broadcast(UserProfileReset{});
    bus->Broadcast(RestartApp{});
    // Runs a frame before RunCommand reads the top screen for the answer.
    game.Step();
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
