#pragma once

#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Models/ChallengePanelModel.h"
#include "Presentation/Screens/SeasonPass/SectionArgs.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <map>
#include <string>

namespace Quandrel::Games::Vtx {
class ChallengePanel;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// A page of challenge panels under a title. A panel whose challenge changes is replaced by one that takes no taps. The page
/// is built when the player first turns to it, so that opening the season pass on another builds no page out of sight.
class SeasonPass_Challenge_TabContent : public VtxControl, public ITabbedContent {
public:
    /// Builds the page the first time.
    void Focus() final;

    const Ref<ChallengePanel>& GetChallengePanel(int index) const { return panels.at(index); }

    /// Gives the new panel at once, while it is still hidden.
    Ref<ChallengePanel> ChallengeRewardCollected(int index, const ChallengePanelModel& model);

protected:
    using Request = Callback<void(int index, const std::string& challengeId)>;

    /// Fills the page; called once, from the first `Focus`.
    virtual void Build() = 0;

    static constexpr float TitleHeight = 53;

    /// The panels of `challenges` from `first` up to `last`, in a column that starts at `top`.
    void BuildPanels(const Ref<Control>& parent, float top, const std::vector<ChallengePanelModel>& challenges, int first,
                     int last);

    /// Dresses the plain bar `titleArea` with a picture and a text of two lines.
    void BuildTitle(const Ref<Control>& titleArea, const Sprite& picture, const Text& text);

    /// A hidden panel in the place of the present one, which it succeeds at once in `GetChallengePanel`.
    Ref<ChallengePanel> CreateSuccessor(int index, const ChallengePanelModel& model);
    IPromise<> PopIn(const Ref<ChallengePanel>& panel);

    Ref<QdMaterial> commonMat;
    Request onCollectRequested;
    Request onUnlockRequested;

private:
    Ref<ChallengePanel> Create_ChallengePanel(int index, const Ref<IControlContainer>& parent, float offsetY,
                                              const ChallengePanelModel& model);
    void OnPanelTapped(int index, const ChallengePanelModel& model) const;
    IPromise<> Swap(Ref<ChallengePanel> oldPanel, Ref<ChallengePanel> newPanel);

    std::map<int, Ref<ChallengePanel>> panels;
    bool isBuilt = false;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
