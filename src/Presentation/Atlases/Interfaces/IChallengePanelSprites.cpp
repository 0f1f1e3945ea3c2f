/*
 * Chooses among the sprites that an atlas supplies, through the interface's own virtual getters,
 * so the same choice works for each atlas. The icon is settled in steps: the type of challenge,
 * then the character, then a table of ids, then a general icon. The finished mark is chosen by
 * locale instead.
 */
#include "Presentation/Atlases/Interfaces/IChallengePanelSprites.h"

#include "Domain/Challenges/ActiveChallenge.h"
#include "Presentation/Atlases/LocalisedSprite.h"

#include <algorithm>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using Sprites = IChallengePanelSprites;

// Ties one icon getter to the challenge ids that share it. The getter is a pointer to a virtual
// member, so calling it through an atlas reaches that atlas's override.
struct IconOfChallenges {
    Sprite (Sprites::*Icon)() const;
    std::vector<std::string_view> Ids;
};

Sprite IconById(const Sprites& sprites, std::string_view challengeId) {
    // Built once, on the first call, and shared by all atlases, which works because it holds
    // getters and not sprites. The ids are views of string literals, which live as long as the
    // program; a view of a temporary string would dangle here.
    static const std::vector<IconOfChallenges> icons{
        {&Sprites::ChallengePanel_Icon_Chop, {"hit_chop", "win_point_chop"}},
        {&Sprites::ChallengePanel_Icon_Flip, {"hit_flip", "win_point_flip"}},
        {&Sprites::ChallengePanel_Icon_Loop, {"hit_loop", "win_point_loop"}},
        {&Sprites::ChallengePanel_Icon_Smash, {"hit_smash", "win_point_smash"}},
        {&Sprites::ChallengePanel_Icon_ChopServe, {"hit_chop_serve", "win_point_chop_serve"}},
        {&Sprites::ChallengePanel_Icon_Boost_Challenges, {"earn_boost", "win_match_boost", "win_point_boost"}},
        {&Sprites::ChallengePanel_Icon_Matches, {"play_match"}},
        {&Sprites::ChallengePanel_Icon_ProShots, {"hit_pro_shots", "win_point_pro_shot"}},
        {&Sprites::ChallengePanel_Icon_Defence,
         {"counter_smash", "counter_boost", "counter_smash_with_boost", "counter_boost_with_boost", "counter_chop_with_mega_loop",
          "counter_loop_with_mega_chop"}},
        {&Sprites::ChallengePanel_Icon_PerfectServes,
         {"win_point_serve", "hit_boosted_serves", "hit_perfect_serves", "play_match_perfect_serves"}},
        {&Sprites::ChallengePanel_Icon_PerfectDrive, {"win_point_drive", "hit_perfect_drive"}},
        {&Sprites::ChallengePanel_Icon_PerfectShots, {"hit_perfect_shots"}},
        {&Sprites::ChallengePanel_Icon_PerfectStreak, {"hit_perfect_streak"}},
        {&Sprites::ChallengePanel_Icon_Win_X0, {"win_match_clean"}},
        {&Sprites::ChallengePanel_Icon_Hit_Winner, {"win_point_winner"}},
        {&Sprites::ChallengePanel_Icon_Health_Challenges, {"win_match_healthy"}},
        {&Sprites::ChallengePanel_Icon_Third_Ball_Attack, {"win_point_thirdball"}},
        {&Sprites::ChallengePanel_Icon_Fifth_Ball_Attack, {"win_point_fifth_ball"}},
        {&Sprites::ChallengePanel_Icon_Error, {"win_point_forced_error", "win_match_error_free_streak"}},
    };

    // Ids are compared whole, so "hit_chop_serve" passes over the row with "hit_chop" and stops at
    // the ChopServe row. The first match wins, so an id put in two rows would only ever use the
    // upper one.
    for (const auto& [icon, ids] : icons) {
        if (std::ranges::find(ids, challengeId) != ids.end()) {
            return (sprites.*icon)();
        }
    }
    // An id that is in no row, an empty one included, gets the general icon and not Sprite::None.
    return sprites.ChallengePanel_Icon_Perfects();
}

} // namespace

Sprite IChallengePanelSprites::ChallengePanel_Done(const Locale& locale) const {
    // All nine getters run before ForLocale chooses, so each must be able to answer whatever the
    // locale is.
    return ForLocale(locale, {.English = ChallengePanel_Done_EN(),
                              .French = ChallengePanel_Done_FR(),
                              .German = ChallengePanel_Done_DE(),
                              .Italian = ChallengePanel_Done_IT(),
                              .Japanese = ChallengePanel_Done_JP(),
                              .Korean = ChallengePanel_Done_KR(),
                              .Portuguese = ChallengePanel_Done_PTBR(),
                              .Spanish = ChallengePanel_Done_ES(),
                              .Turkish = ChallengePanel_Done_TR()});
}

Sprite IChallengePanelSprites::GetIcon(ChallengeType type, std::string_view challengeId,
                                       std::optional<CharacterId> charId) const {
    // These two types win over both the character and the id. An atlas that does not override the
    // getter gives Sprite::None here, with no fall back to the id.
    if (type == ChallengeType::RewardAd) {
        return ChallengePanel_Icon_Video();
    }
    if (type == ChallengeType::Vip) {
        return ChallengePanel_Icon_VIP();
    }

    // Coach stands in for a missing character, since it has no case below and so leads to the id.
    // For "counter_boost", no character gives the Defence icon, while Marva gives her own icon.
    switch (charId.value_or(CharacterId::Coach)) {
    case CharacterId::Marva: return ChallengePanel_Icon_Marva();
    case CharacterId::Brody: return ChallengePanel_Icon_Brody();
    case CharacterId::Sherman: return ChallengePanel_Icon_Sherman();
    case CharacterId::Jatt: return ChallengePanel_Icon_Jatt();
    case CharacterId::Nana: return ChallengePanel_Icon_Nana();
    case CharacterId::Jiyu: return ChallengePanel_Icon_JiYu();
    case CharacterId::Rune: return ChallengePanel_Icon_Rune();
    case CharacterId::Kosmo: return ChallengePanel_Icon_Kosmo();
    case CharacterId::Romy: return ChallengePanel_Icon_Romy();
    case CharacterId::Cho: return ChallengePanel_Icon_Cho();
    // A character added to CharacterId without a case here ends up on this path too, and is shown
    // by challenge id.
    default: return IconById(*this, challengeId);
    }
}

} // namespace Quandrel::Games::Vtx
