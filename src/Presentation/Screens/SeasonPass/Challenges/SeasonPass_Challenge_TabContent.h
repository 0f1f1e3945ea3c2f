#pragma once

#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Models/ChallengePanelModel.h"
#include "Presentation/Screens/SeasonPass/SectionArgs.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <map>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {
class ChallengePanel;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// A page of challenge panels under a title. A panel whose challenge changes is replaced by one that takes no taps. The page
/// is made a part at a time out of sight, in quiet frames after the season pass has opened, or whole as the player first
/// turns to it, so that opening the season pass on another page makes none of it.
class SeasonPass_Challenge_TabContent : public VtxControl, public ITabbedContent {
public:
    /// Makes the next part of the page, unless it is whole: false then.
    bool BuildNextPart();

    /// Sets going what `BuildAhead` made and makes what is left of the page.
    void Focus() final;

    /// For a view that opens on the page as it is built: makes its first parts in a frame before the turn to it, out of
    /// sight, with the arrows of their challenges ready to collect holding still until the turn.
    void BuildAhead(int parts);

    const Ref<ChallengePanel>& GetChallengePanel(int index) const { return panels.at(index); }

    /// Gives the new panel at once, while it is still hidden.
    Ref<ChallengePanel> ChallengeRewardCollected(int index, const ChallengePanelModel& model);

protected:
    using Request = Callback<void(int index, const std::string& challengeId)>;

    /// The page is made of these many parts, each made once and in order: a panel or two, or a title.
    virtual int PartCount() const = 0;
    virtual void BuildPart(int part) = 0;

    static constexpr float TitleHeight = 53;

    /// The panel of `challenges` at `index`, if there is one, in a column that starts at `top` with the one at `first`.
    void BuildPanel(const Ref<Control>& parent, float top, const std::vector<ChallengePanelModel>& challenges, int first,
                    int index);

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

    void BuildPartsTo(int end);

    std::map<int, Ref<ChallengePanel>> panels;
    int builtParts = 0;
    bool isBuildingAhead = false;
    /// Made ahead, to be set going at the turn to the page.
    std::vector<Ref<ChallengePanel>> stillPanels;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
