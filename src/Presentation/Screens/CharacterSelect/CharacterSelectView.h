#pragma once

#include "Presentation/Controls/Backgrounds/Spotlight.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectPanel.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Quandrel::Games {
class QdScrollViewVertical;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

class CharacterSelectPresenter;

/// Every character as a card in a scrolling grid, under a header with the player's balances.
class CharacterSelectView final : public ViewOf<CharacterSelectModel, CharacterSelectPresenter> {
public:
    /// Starts the music.
    void Open();
    /// Scrolls from the last card to the first, and takes touches from then on.
    IPromise<> AnimateIn();

    void UpdateSelectedCharacter(CharacterId id);
    void ClearUpgradeBadge(CharacterId id);
    void ClearNewBadge(CharacterId id);
    void UpdateFirmCcy(int amount) { firmCcyTray->SetValue(amount); }
    void UpdateHardCcy(int amount) { hardCcyTray->SetValue(amount); }
    void CloseRankInfoPanel();
    void ClearCoachmarks();

    /// Keeps the balances in sight above a popup, until they are restored.
    void SurfaceCurrencyTrays(Engine::SceneObject& parent);
    void RestoreCurrencyTrays();

private:
    /// Over two frames.
    Task<> BuildOverFrames() override;
    void BuildContent();
    void BuildRankInfoPanel(const Ref<Control>& content);
    /// What every card is made with.
    CharacterSelectPanel::CreateArgs CardArgs();
    /// The cards of the characters from `first` to before `end`, in their order.
    void BuildCards(CharacterSelectPanel::CreateArgs& args, std::size_t first, std::size_t end);
    void BuildHeader();
    void BuildTrays();
    void BuildFooter();

    /// Null, with a warning, for a character without a card.
    Ref<CharacterSelectPanel> TryGetPanel(CharacterId id) const;

    Ref<Spotlight> characterHighlightTask;
    std::map<CharacterId, Ref<CharacterSelectPanel>> charPanels;
    Ref<QdMaterial> commonMat;
    Ref<CurrencyTray> firmCcyTray;
    Ref<CurrencyTray> hardCcyTray;
    Ref<Control> rankInfoPanel;
    Ref<QdScrollViewVertical> scrollView;
    Ref<CharacterSelectPanel> selectedPanel;
    Ref<CurrencyTray> softCcyTray;
    std::vector<Ref<HierarchyRestorer>> trayRestorers;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
