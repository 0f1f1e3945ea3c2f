#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

namespace Quandrel::Games::Vtx::Screens::WinStreak {

/// The bonus of one streak level on a band, which is dim unless it has the focus.
class BonusImage final : public Image {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> MaterialOff;
        Ref<QdMaterial> MaterialOn;
        int Percentage = 0;
        Engine::Vector2 Reveal{1, 1};
        Games::Sprite Sprite;
        float TextOffset = 0;
    };

    static Ref<BonusImage> Create(const CreateArgs& args);

    IPromise<> FocusOn(bool scale);
    IPromise<> FocusOff();
    IPromise<> FocusOnOff();

private:
    void Build(const CreateArgs& args);
    void Light(const Ref<QdMaterial>& material, float textAlpha);

    Ref<Label> label1;
    Ref<Label> label2;
    Ref<QdMaterial> materialOff;
    Ref<QdMaterial> materialOn;
};

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
