#pragma once

#include "Application/UseCases/Summaries/BotType.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/Rank.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/Achievements/ActiveAchievement.h"
#include "Domain/Challenges/ActiveChallenge.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Both participants and the settings of a match that is about to be played.
struct UserRequestsMatchSummary {
    struct IPlayer {
        Vtx::AvatarId AvatarId{};
        Vtx::Character Character;
        bool IsHuman = false;
        int LegendStatus = 0;
        Vtx::Level Level;
        std::string Name;
        int PowerLevel = 0;
        /// A computer opponent's skill, from 0 to 1.
        float Rating = 0;
        Vtx::SkinId SkinId{};
    };

    struct Player1 : IPlayer {
        /// The achievements and challenges that this match can advance.
        std::vector<ActiveAchievement> Achievements;
        std::vector<ActiveChallenge> DailyChallenges;
        std::vector<ActiveChallenge> SeasonChallenges;
        Vtx::Rank Rank;
        /// From 0 to 1.
        float ServeRating = 0;
    };

    using Player2 = IPlayer;

    struct ActiveSkinEventModel {
        int Current = 0;
        Vtx::SkinEventId SkinEventId{};
        int Target = 0;
    };

    struct WelcomePartyModel {
        int Current = 0;
        int Target = 0;
    };

    /// The skin event that collects points in this match.
    std::optional<ActiveSkinEventModel> ActiveSkinEvent;
    bool AllowArenaSwitch = false;
    Vtx::ArenaId ArenaId{};
    Vtx::BotType BotType{};
    int FirstTo = 0;
    bool GuidanceEnabled = false;
    std::string MatchId;
    Player1 P1;
    Player2 P2;
    /// Who serves first: 1 for the player, 2 for the opponent.
    int ServerNum = 0;
    bool ShowMissionNotifications = false;
    std::optional<WelcomePartyModel> WelcomeParty;
};

} // namespace Quandrel::Games::Vtx
