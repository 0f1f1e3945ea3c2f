#include "Client.Platforms.Android/AndroidModule.h"

#include "Client.Platforms.Android/AndroidStoreSocialAdapter.h"
#include "Client.Platforms.Android/SystemNotificationsAdapter.h"

namespace Quandrel::Games::Vtx::Android {

void AndroidModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<AndroidStoreSocialAdapter, IStoreSocialAdapter>();
    builder.RegisterSingleton<SystemNotificationsAdapter, ISystemNotificationsAdapter>();
}

} // namespace Quandrel::Games::Vtx::Android
