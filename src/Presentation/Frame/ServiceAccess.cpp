/*
 * Looks up the profile and the configuration in the injected container at each call, keeping
 * neither, and lends model builders the controls' text provider.
 */
#include "Presentation/Frame/ServiceAccess.h"

#include "Application/Config/VtxConfig.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

namespace Quandrel::Games::Vtx {

Ref<UserProfile> ServiceAccess::Profile() const {
    return Resolve<UserProfile>();
}

Ref<VtxConfig> ServiceAccess::Config() const {
    return Resolve<VtxConfig>();
}

TextProvider& ModelBuilder::Texts() {
    return Control::Texts();
}

} // namespace Quandrel::Games::Vtx
