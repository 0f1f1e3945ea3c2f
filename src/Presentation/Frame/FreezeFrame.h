#pragma once

#include "Engine/Graphics/Texture.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Core/Async/Task.h"

namespace Quandrel::Games::Vtx {

/// A still of the whole screen, which stays up and takes the touches while the screens under it are exchanged.
class FreezeFrame final : public VtxControl {
public:
    static Ref<FreezeFrame> Create(ControlArgs args);

    /// Takes a new still and shows it. A failure is logged, and the task completes all the same.
    Task<> ShowAsync();

private:
    Ref<Engine::Texture> still;
};

} // namespace Quandrel::Games::Vtx
