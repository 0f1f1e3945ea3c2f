#pragma once

#include "Presentation/Initialisation/LaunchArgs.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlHierarchy.h"

namespace Quandrel::Games::Vtx {

/// The splash, which is on the screen from the first frame until the loading screen has taken over.
class IntroEntryPoint final : public QdBehaviour, public IControlContainer {
public:
    /// Starts the game in the current runtime. Gives its container once the run mode has begun, or the reason why it has not.
    static Task<Ref<Container>> Launch(LaunchArgs args);

    static void DeleteCanvasIfExists();

    void AddChild(Engine::SceneObject& child, bool worldPositionStays) override { child.SetParent(&Owner(), worldPositionStays); }

private:
    void ShowSplash();
};

} // namespace Quandrel::Games::Vtx
