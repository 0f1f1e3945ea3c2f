#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPanelBase.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"

namespace Quandrel::Games::Vtx {
class Flocker;
class SpeechBubble;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

class TokenDoublerPassPanel;
class TokenDoublerPurchasablePackPanel;
class TokenDoublersTopUpPresenter;

/// The coach over two product panels. What the player gets flies from its panel to the opener's token-doubler panel.
class TokenDoublersTopUpView final : public PopupViewOf<TokenDoublersTopUpModel, TokenDoublersTopUpPresenter> {
public:
    IPromise<> AnimateSuccess_Pack(Ref<TokenDoublerPurchasablePackPanel> panel, UpdatedField<int> tokenDoublersCount);
    IPromise<> AnimateSuccess_Pass(Ref<TokenDoublerPassPanel> panel, TimeSpan duration);

private:
    Task<> BuildOverFrames() override;
    void CreateHeader() override;
    void CreateTitle();
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;
    void CreateLaterButton(const Ref<Control>& parent);

    void CreatePanel(const ControlArgs& control, const TokenDoublerPurchasablePackPanelModel& product);
    void CreatePanel(const ControlArgs& control, const TokenDoublerPurchasablePassPanelModel& product);
    void CreatePanel(const ControlArgs& control, const TokenDoublerRewardablePassPanelModel& product);
    Ref<QdMaterial> PanelMaterial(bool isAvailable);

    Task<> OnOpen(bool animate) override;

    /// Leaves only the panel and the receiver on show. Gives the receiver's way back.
    IPromise<Ref<HierarchyRestorer>> SingleOut(Ref<TokenDoublerPanelBase> panel);
    IPromise<> FlyPassIcon(const Ref<Image>& icon);

    Ref<QdAudioClip> aclChallengeUnlocked;
    Ref<QdAudioClip> aclMeterOut;
    Ref<QdMaterial> commonMat;
    Ref<Flocker> flocker;
    Ref<SpeechBubble> speechBubble;
};

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
