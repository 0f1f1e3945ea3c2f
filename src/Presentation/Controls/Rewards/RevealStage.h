#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"

#include <string_view>

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class Button;

/// The base of the full-screen reveals. It swallows every touch; once its button has appeared, the next one anywhere goes on.
class RevealStage : public VtxControl {
protected:
    /// Fills the parent unless told otherwise, and taps are silent.
    static ControlArgs StageArgs(const ControlArgs& args);

    /// The last step of building.
    void CreateTapButton(const Ref<QdMaterial>& commonMat, const Image3PatchSprites& sprites, std::string_view textId);

    IPromise<> FadeInTapButton(float time);

    Event<> proceeded{this};
    bool touchEnabled = false;

private:
    void OnTouchStarted(TapEventData data) override;

    Ref<Button> tapButton;
};

} // namespace Quandrel::Games::Vtx
