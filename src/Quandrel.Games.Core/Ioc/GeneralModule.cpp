#include "Quandrel.Games.Core/Ioc/GeneralModule.h"

#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/SignInProviders.h"

namespace Quandrel::Games {

void GeneralModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<MessageBus>();
    builder.RegisterSingleton<SignInWithAppleAuthProvider>();
    builder.RegisterSingleton<SignInWithGoogleAuthProvider>();
}

} // namespace Quandrel::Games
