#pragma once

#include "Presentation/Bases/Canvases.h"
#include "Presentation/Bases/World.h"
#include "Quandrel.Core/Localisation/Locale.h"

#include <vector>

namespace Quandrel {
class ContainerBuilder;
} // namespace Quandrel

namespace Quandrel::Games::Vtx {

class ILoadUserProfileDto;

/// Registers the libraries, the run mode, the screens' frame and the device's stores. Screens, presenters and model builders need
/// no registration.
struct PresentationModule {
    Ref<World> PropContainer;
    Ref<SafeAreaCanvas> ControlContainer;
    std::vector<Locale> SupportedLocales;

    void Load(ContainerBuilder& builder) const;

    /// The season in which a player from before the VIP tracker keeps the old rewards; 1 when it cannot be told.
    static int GetSeasonNumForMiratingUser(ILoadUserProfileDto& loadRecord);
};

} // namespace Quandrel::Games::Vtx
