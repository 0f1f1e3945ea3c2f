#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Account_Found/Account_FoundModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image9Patch.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

namespace Quandrel::Games::Vtx::Screens::Account_Found {

/// One profile to choose, with a radio bullet. While it is not chosen it takes taps, and warns that it will be lost.
class ProfilePanel final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Image3PatchSprites ProfileBar_Sprite;
        Text ProfileBar_Text;
        float ProfileBar_TextOffset = 0; ///< How much wider than its text the bar is.
    };

    static Ref<ProfilePanel> Create(const CreateArgs& args, const Account_FoundModel::Profile& model);

    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    IEvent<>& Selected() { return selected; }

private:
    void Build(const CreateArgs& args, const Account_FoundModel::Profile& model);
    void CreateProfileBar(const CreateArgs& args);
    void CreateProgress(const Ref<QdMaterial>& material, const Account_FoundModel::Profile& model);
    void CreateBullet(const CreateArgs& args);
    void SetSelected(bool isSelected);

    Ref<Image9Patch> background;
    Ref<Image> bullet;
    Ref<Label> confirmationLabel;
    Event<> selected{this};
};

} // namespace Quandrel::Games::Vtx::Screens::Account_Found
