#pragma once

#include "Game/Controllers/IMatchDiagnostics.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

#include <string>

namespace Quandrel::Games {
class IPropContainer;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

struct MatchModel;

namespace Game {
class PlayerController;
} // namespace Game

/// Where debugging tools attach themselves to each match. They override what they need and live as long as `scope`.
class IMatchDebugFactory : public virtual Object {
public:
    using PropContainerFactory = Callback<Ref<IPropContainer>(const std::string& name)>;

    virtual Ref<Game::IMatchDiagnostics> CreateDiagnostics(const Ref<IScope>& /*scope*/, const PropContainerFactory&,
                                                           const MatchModel&) {
        return Make<Game::NullMatchDiagnostics>();
    }

    virtual void CreateMenu(const Ref<IScope>& /*scope*/, Game::PlayerController& /*p1*/, Game::PlayerController& /*p2*/,
                            const Action& /*onEndMatchRequested*/) {}
};

using NullMatchDebugFactory = IMatchDebugFactory;

} // namespace Quandrel::Games::Vtx
