#pragma once

#include "Presentation/Controls/Trays/ProfileTray.h"

namespace Quandrel::Games::Vtx {

/// Throws the picture of an avatar into the tray in an arc, and ends with it disabled. The tray's avatar is the caller's to
/// change.
IPromise<> FlyAvatarToTray(Ref<Control> picture, Ref<ProfileTray> tray, float startScale);

/// Lifts the tray's badge, with the avatar it had, into `layer`. It goes back at the latest when `scope` ends.
Ref<HierarchyRestorer> LiftTrayAvatar(ProfileTray& tray, const Ref<Control>& layer, const Ref<IScope>& scope);

} // namespace Quandrel::Games::Vtx
