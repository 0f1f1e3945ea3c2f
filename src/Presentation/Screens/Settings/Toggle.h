/*
 * Declares a switch that owns its state and reports changes through an event, whether they come
 * from a tap or from code. The starting state is given at creation and raises no event.
 */
#pragma once

#include "Presentation/Atlases/Interfaces/IToggleAtlas.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image3Patch.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

/// An on/off switch: a knob at either end of a track.
class Toggle final : public VtxControl, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Alpha = 1;
        // Not owned. It has to be set, as building reads it at once, and has to outlive the
        // toggle, as each change of state reads it again.
        const IToggleAtlas* Atlas = nullptr;
        bool MakeInteractable = true;
        Ref<QdMaterial> Material;
        bool State = false;
    };

    static Ref<Toggle> Create(const CreateArgs& args);

    bool State() const { return state; }
    // Raises `StateChanged` as a tap does, but not when the value is the one already held.
    void SetState(bool value);
    IEvent<bool>& StateChanged() { return stateChanged; }

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

private:
    void Build(const CreateArgs& args);
    void OnTapped(TapEventData data) override;

    Image3PatchSprites TrackSprites() const;
    float KnobPosX() const;

    float alpha = 1;
    const IToggleAtlas* atlas = nullptr;
    Ref<Image3Patch> background;
    Ref<Image> switcher;
    bool state = false;
    Event<bool> stateChanged{this};
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
