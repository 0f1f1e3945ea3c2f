#pragma once

#include "Presentation/Game/Hud/UmpireMessageModel.h"
#include "Quandrel.Core/Async/Task.h"

#include <optional>

namespace Quandrel::Games {
class Control;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Shows the umpire's announcements.
class IUmpireMessageFactory : public virtual Object {
public:
    /// Completes when the wipe covers the screen or, without one, when the message has gone; never once `parent` is disposed.
    /// The model's own `OnWiped` is replaced.
    virtual Task<> Create(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay = {}) = 0;
    /// The same as though asked for once `before` has ended; the message may be made meanwhile, over the frames that it takes,
    /// which have to be enough for that (about ten).
    virtual Task<> CreateAfter(Ref<Control> parent, UmpireMessageModel model, Task<> before) = 0;
};

} // namespace Quandrel::Games::Vtx
