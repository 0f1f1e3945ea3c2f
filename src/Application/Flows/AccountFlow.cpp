/*
 * Supplies the steps that the derived flows are put together from. DeleteBackup and Unlink signal
 * failure by throwing; a flow hands their tasks to Attempt, which turns the outcome into a bool
 * that decides whether the flow goes on.
 */
#include "Application/Flows/AccountFlow.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <exception>

namespace Quandrel::Games::Vtx {

AccountFlow::AccountFlow(Ref<IAuthenticator> authenticator, Ref<IUserProfileBackupService> backupService,
                         Ref<IMessageBus> messageBus, Ref<IQdLogger> logger)
    : authenticator(std::move(authenticator)),
      messageBus(std::move(messageBus)),
      logger(std::move(logger)),
      backupService(std::move(backupService)) {
    Enter("Initial");
}

void AccountFlow::Enter(std::string_view state) {
    logger->Debug(fmt::format("Entered: {}", state));
}

// Name and step are taken by value, so the coroutine's frame keeps both alive across the co_await.
Task<bool> AccountFlow::Attempt(std::string name, Task<> step) {
    try {
        co_await step;
    } catch (...) {
        logger->Error(name + " failed.", std::current_exception());
        co_return false;
    }

    logger->Debug(name + " succeeded.");
    co_return true;
}

Task<> AccountFlow::DeleteBackup() {
    // Awaited here so that an exception thrown before the request starts also ends up in the task.
    co_await backupService->DeleteAsync();
}

Task<> AccountFlow::Unlink(AuthProvider provider) {
    switch (provider) {
    case AuthProvider::Apple: co_await authenticator->DisconnectFromAppleAsync(); break;
    case AuthProvider::Google: co_await authenticator->DisconnectFromGoogleAsync(); break;
    // Thrown inside the coroutine, so under Attempt it becomes a logged failure and false, as when
    // the provider itself fails.
    default: throw QdInvalidOperationException("Unexpected AuthProvider: " + EnumName(provider));
    }
}

} // namespace Quandrel::Games::Vtx
