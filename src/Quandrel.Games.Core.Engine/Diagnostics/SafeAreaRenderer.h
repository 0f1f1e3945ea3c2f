#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Games.Core.Engine/Screen/SafeArea.h"

namespace Quandrel::Games {

/// On the GUI camera's object: while it is switched on, it marks the screen outside the safe area, over everything else.
class SafeAreaRenderer final : public Engine::Component {
public:
    void Configure(const SafeArea& safeArea);

private:
    void OnAttach() override;
    void OnStartRunning() override { overlay->SetActive(true); }
    void OnStopRunning() override { overlay->SetActive(false); }
    void OnDestroy() override { overlay->Destroy(); }

    Ref<Engine::Material> material;
    Ref<Engine::SceneObject> overlay;
};

} // namespace Quandrel::Games
