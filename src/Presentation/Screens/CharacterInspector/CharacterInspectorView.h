#pragma once

#include "Presentation/Controls/Backgrounds/Spotlight.h"
#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorModel.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_Skins_TabContent.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_Stats_TabContent.h"
#include "Presentation/Screens/CharacterInspector/TabHeader.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

class CharacterInspectorPresenter;

/// A character's name and portrait over two tabs, its statistics and its skins.
class CharacterInspectorView final : public PopupViewOf<CharacterInspectorModel, CharacterInspectorPresenter> {
public:
    void UpdateSkin(SkinId skinId);
    /// Puts the skin on, and celebrates.
    void PurchaseSkin(SkinId skinId);
    void ClearCoachmarks();
    /// As the inspector gives way to the upgrade: what was made ahead for taps goes now, under the wipe, rather than with the
    /// rest in the frames of the celebration that comes next.
    void DropWhatTapsWouldShow();

    // A highlight lifts a button out of the view, so these also reach there.
    void DisableTouchInput() override;
    void EnableTouchInput() override;

private:
    Task<> BuildOverFrames() override;
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;
    TabbedPanel::Headers CreateTabHeaders(const Ref<Control>& parent);
    TabbedPanel::Contents CreateTabs(const Ref<Control>& parent);

    Task<> OnOpen(bool animate) override;
    /// In the frames after the inspector has opened, which have little to do: a text a frame of what taps show later, then
    /// the skins page's top, then the callouts, then the skins of the page's strip.
    IPromise<> ShapeTextsAhead();
    /// The next frame without a callout or the making of the skins page's strip.
    IPromise<> NextQuietFrame();
    /// The next of those that takes touches: not one of a tap that waits for its answer.
    IPromise<> NextAnsweredFrame();
    /// Those of the skins page's strip, one a frame.
    IPromise<> DropSkinsMadeAhead();

    Ref<QdMaterial> commonMat;
    Ref<Spotlight> highlightTask;
    Ref<CharacterInspector_Skins_TabContent> skinsTab;
    Ref<TabHeader> skinsTabHeader;
    Ref<CharacterInspector_Stats_TabContent> statsTab;
    bool isLeaving = false; ///< for the upgrade, so nothing more is made ahead
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
