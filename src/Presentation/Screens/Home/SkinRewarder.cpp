/*
 * Create prepares a hidden dimming layer and hidden stars, and Animate plays them around the
 * change of skin. The spotlight belongs to the caller's screen and is only raised for the scene,
 * then put back. The steps depend on their order, and the rewarder disables itself at the end.
 */
#include "Presentation/Screens/Home/SkinRewarder.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/Stars.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/CharacterSpotlight.h"

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<SkinRewarder> SkinRewarder::Create(const CreateArgs& args) {
    auto rewarder = Control::Create<SkinRewarder>({.Parent = args.Parent, .Layout = FullScreen()});
    rewarder->aclPowerBulge = Retained(AudioClipLibrary().CharacterUpgraded_UpdatePowerLevel(), rewarder);
    rewarder->skinId = args.SkinId;
    rewarder->spotlight = args.Spotlight;

    rewarder->modalLayer = SimpleModalLayer::Create({.Parent = rewarder, .Enabled = false, .Layout = Fill()});
    // Parented to the spotlight as its first child, so the stars lie behind its other children and
    // rise with it.
    rewarder->stars = Stars::Create(
        {.Control = {.Parent = args.Spotlight, .Enabled = false, .Layout = BottomCenter().Offset(18, 8), .SiblingIndex = 0},
         .Sprite = Atlases::Home::Instance.Star(),
         .Texture = args.Material->MainTexture()});
    return rewarder;
}

IPromise<> SkinRewarder::Animate() {
    // Raised before the screen dims, so that the character stays above the layer. The restorer is
    // kept until the layer has gone.
    const Ref<HierarchyRestorer> restorer = spotlight->Surface(Owner());
    co_await modalLayer->AnimateIn(0.5f, 0.8f);

    stars->Enable();
    stars->Animate(280);
    co_await Wait(0.2f);

    PlayAudioClip(aclPowerBulge);
    // The skin changes first, so that the bump already shows it.
    spotlight->UpdateCharacterSkin(skinId);
    co_await spotlight->BumpCharacter();
    co_await Wait(2);

    stars->AnimateOut();
    co_await modalLayer->AnimateOut(0.4f);
    restorer->RestoreSetting_OriginalSiblingIndex();
    Disable();
}

} // namespace Quandrel::Games::Vtx::Screens::Home
