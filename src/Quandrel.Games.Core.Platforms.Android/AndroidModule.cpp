/*
 * Binds each platform interface to its Android implementation as a singleton in the container
 * builder.
 */
#include "Quandrel.Games.Core.Platforms.Android/AndroidModule.h"

#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Games.Core.Platforms.Android/AndroidPackedFilesReader.h"
#include "Quandrel.Games.Core.Platforms.Android/HapticsAdapter.h"
#include "Quandrel.Games.Core.Platforms.Android/SignInAdapters.h"
#include "Quandrel.Games.Core.Platforms.Android/SystemAdapters.h"

namespace Quandrel::Games {

void AndroidModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<AdTrackingAuthAdapter, IAdTrackingAuthAdapter>();
    // One instance matters here, as the adapter owns a thread and is itself the generator that
    // CreateGenerator hands out.
    builder.RegisterSingleton<HapticsAdapter, IHapticsAdapter>();
    builder.RegisterSingleton<InAppReviewAdapter, IInAppReviewAdapter>();
    builder.RegisterSingleton<AndroidPackedFilesReader, IPackedFilesReader>();
    builder.RegisterSingleton<SignInWithAppleAdapter, ISignInWithAppleAdapter>();
    // Callers can share a pending sign-in only while they share this instance.
    builder.RegisterSingleton<SignInWithGoogleAdapter, ISignInWithGoogleAdapter>();
    builder.RegisterSingleton<SystemAdapter, ISystemAdapter>();
}

} // namespace Quandrel::Games
