#pragma once

#include "Presentation/Controls/Cards/ProShotCard.h"
#include "Presentation/Controls/Messages/InfoPanel.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_TabContent.h"
#include "Presentation/Screens/CharacterInspector/StatMeter.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// The first page: biography, rank, pro shots and statistics, each of which explains itself when tapped, over the upgrade button.
class CharacterInspector_Stats_TabContent final : public CharacterInspector_TabContent {
public:
    static constexpr float FooterTop = 487;

    /// The character on its stage; `BuildProfile`, `BuildProShots` and then `BuildLower` make the rest, each in a frame of its
    /// own.
    static Ref<CharacterInspector_Stats_TabContent> Create(const CreateArgs& args, const CharacterInspectorModel& model);

    /// The biography, the selector and the rank.
    void BuildProfile(const Ref<CharacterInspectorPresenter>& presenter, const CharacterInspectorModel& model);
    void BuildProShots(const CharacterInspectorModel& model);
    /// The statistics, and the footer with the upgrade button.
    void BuildLower(const Ref<CharacterInspectorPresenter>& presenter, const CharacterInspectorModel& model);

    /// Shows off what an upgrade would bring.
    void Open(const CharacterInspectorModel& model);
    void Focus() override { BounceCharacter(); }

    const Ref<Control>& Selector() const { return selector; }
    const Ref<Control>& Footer() const { return footer; }
    /// Null at the highest power level.
    const Ref<Control>& UpgradeButton() const { return upgradeButton; }
    /// How many callouts taps can show, and the labels of one, for shaping their texts ahead: the first tap on each shaped
    /// its words, which was a fifth of its frame.
    std::size_t CalloutCount() const { return descriptions.size(); }
    std::vector<Label::CreateArgs> CalloutLabels(std::size_t index) const;
    bool IsShowingCallout() const { return callout != nullptr; }
    /// Makes the callout of that tap hidden, ahead of the tap, unless it is made or showing: its panel, or null. The tap's
    /// frame made it, beside the modal layer and the fade, and laid out its texts.
    Ref<InfoPanel> MakeCalloutAhead(std::size_t index);
    /// Those made ahead and hidden, over the frames after this one, and no more of them.
    IPromise<> DropCalloutsMadeAhead();

private:
    void BuildProShotsTitle(const Ref<Control>& area);
    void BuildStatMeters(const CharacterInspectorModel& model);
    void BuildFooter(const CharacterInspectorModel& model);
    void BuildUpgradeButton(const Ref<CharacterInspectorPresenter>& presenter, const CharacterInspectorModel& model);

    void TapToDescribe(const Ref<Control>& target, const std::string& titleT9NId, const std::string& textT9NId,
                       const Layout& callOutLayout);
    InfoPanel::CreateArgs CalloutArgs(const std::string& titleT9NId, const std::string& textT9NId) const;
    struct Description;
    Ref<InfoPanel> MakeCallout(const Description& description) const;
    void ShowCallout(std::size_t index);
    IPromise<> HideCallout();

    Ref<InfoPanel> callout;       ///< Null unless one is showing.
    std::size_t calloutIndex = 0; ///< Of the one showing.
    bool isLeaving = false;       ///< Once the callouts made ahead are dropped.
    Ref<SimpleModalLayer> calloutLayer;
    Ref<HierarchyRestorer> calloutTargetRestorer;
    struct Description {
        Ref<Control> Target;
        std::string TitleT9NId;
        std::string TextT9NId;
        Layout CalloutLayout;
        Ref<InfoPanel> Ahead; ///< Hidden until the tap, once made ahead or shown before.
    };
    std::vector<Description> descriptions; ///< What each tap that describes shows, in the order of making.
    Ref<Control> footer;
    std::vector<Ref<ProShotCard>> proShotCards;
    Ref<Control> selector;
    std::vector<Ref<StatMeter>> statMeters;
    Ref<Control> upgradeButton;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
