#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"

#include "Application/Services/Notifications/Notifications.h"
#include "Application/UseCases/Onboarding.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Map.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

CharacterSelectModel CharacterSelectModelBuilder::Build() const {
    const auto characters = Resolve<ICharacterRepo>();
    std::vector<CharacterSelectPanelModel> panels;
    for (const Character& character : *characters) {
        panels.push_back(BuildPanel(character));
    }

    const auto onboarding = Use<OnboardingStatus>();
    const auto highlight = onboarding->CharacterToHighlight();
    const auto& wallet = Profile()->Wallet();

    return {.ForceCharacterSelect = onboarding->ShouldForceCharacterSelectFor(highlight),
            .Characters = SortCharacters(std::move(panels)),
            .FirmCcy = wallet.Firm().Amount,
            .HardCcy = wallet.Hard().Amount,
            .ShowRankInfoPanel = ShouldShowRankInfo(),
            .SoftCcy = wallet.Soft().Amount,
            .HighlightCharacter = highlight};
}

CharacterSelectPanelModel CharacterSelectModelBuilder::BuildPanel(const Character& character) const {
    const InventoryCharacter* owned = Profile()->Inventory().TryGetCharacterById(character.Id);
    CharacterSelectPanelModel panel{.CharacterId = character.Id,
                                    .CharacterRarity = character.Rarity,
                                    .CharacterType = character.Type,
                                    .IsLocked = owned == nullptr,
                                    .LevelAvailable = character.AvailableAtLevel.Number};
    if (!owned) {
        return panel;
    }

    const auto notifications = Resolve<INotificationList>();
    const auto isAboutCharacter = [&](const auto& notification) { return notification.CharacterId == character.Id; };

    panel.DisplayNewBadge = notifications->Has<NewCharacterNotification>(isAboutCharacter);
    panel.DisplayUpgradeBadge = notifications->Has<CharacterIsUpgradableNotification>(isAboutCharacter);
    panel.IsSelected = Profile()->SelectedCharacter().Id() == character.Id;
    panel.IsUpgradable = owned->UpgradeAvailable();
    panel.Power = Resolve<PowerModelBuilder>()->Build(owned->PowerLevel(), owned->PowerPointsCount());
    panel.Rank = Map::RankModel(*owned);
    return panel;
}

std::vector<CharacterSelectPanelModel>
CharacterSelectModelBuilder::SortCharacters(std::vector<CharacterSelectPanelModel> characters) {
    std::ranges::stable_sort(characters, {}, [](const CharacterSelectPanelModel& panel) {
        return std::tuple(panel.IsLocked, panel.Rank ? panel.Rank->Number : 0, panel.LevelAvailable);
    });
    return characters;
}

bool CharacterSelectModelBuilder::ShouldShowRankInfo() const {
    const auto profile = Profile();
    return !profile->History().DismissedCharacterSelectRankInfo() &&
           profile->Level().Number >= profile->Config().CharacterSelectRankInfoMinLevel;
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
