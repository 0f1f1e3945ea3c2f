#pragma once

#include "Application/UseCases/HomeScreenAnnouncements.h"
#include "Application/UseCases/UseCaseFactory.h"
#include "Domain.Static/Models/Skin.h"
#include "Engine/Math/Color.h"
#include "Quandrel.Core/Async/Promise.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::Home {

class HomePresenter;

/// Something that the home screen shows unasked as it opens.
class IHomeScreenAnnouncement : public virtual Object {
public:
    /// When it is the first thing after the start, the home screen is reached through a wipe of this colour.
    virtual std::optional<Engine::Color> WipeColor() const = 0;
    /// Fulfilled when the next may follow. Rejected with `QdBreakChain` when the player has been handed elsewhere.
    virtual IPromise<> Execute(HomePresenter& presenter) = 0;
};

/// Null, with a warning, for a value that stands for none.
Ref<IHomeScreenAnnouncement> CreateAnnouncement(HomeScreenAnnouncement kind, const Ref<IUseCaseFactory>& useCases,
                                                SkinEventId skinEventId);

} // namespace Quandrel::Games::Vtx::Screens::Home
