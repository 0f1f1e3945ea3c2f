/*
 * Turns a league group or a reward into sprites by calling the matching getters of the atlas. The
 * three league methods share one rule, with Golden and Pros named and Junior for the rest, so
 * base, circle and fill stay in the same colour. Rewards follow a different rule, where an unknown
 * value gives no picture.
 */
#include "Presentation/Atlases/Interfaces/ILevelMeterSprites.h"

namespace Quandrel::Games::Vtx {

Sprite ILevelMeterSprites::LevelMeter_Base(LeagueGroup leagueGroup) const {
    switch (leagueGroup) {
    case LeagueGroup::Golden: return LevelMeter_Base_Golden();
    case LeagueGroup::Pros: return LevelMeter_Base_Pro();
    // Covers Junior and any group added later. A new group with its own colour needs a case in all
    // three league methods, or the meter would mix colours.
    default: return LevelMeter_Base_Junior();
    }
}

Sprite ILevelMeterSprites::LevelMeter_Circle(LeagueGroup leagueGroup) const {
    switch (leagueGroup) {
    case LeagueGroup::Golden: return LevelMeter_Circle_Golden();
    case LeagueGroup::Pros: return LevelMeter_Circle_Pro();
    default: return LevelMeter_Circle_Junior();
    }
}

// Takes all three pieces from the same league, so that the fill has no seam of another colour;
// Pros, for example, gives the left, middle and right Pro pieces.
Image3PatchSprites ILevelMeterSprites::LevelMeter_Fill(LeagueGroup leagueGroup) const {
    switch (leagueGroup) {
    case LeagueGroup::Golden:
        return {LevelMeter_Fill_Left_Golden(), LevelMeter_Fill_Mid_Golden(), LevelMeter_Fill_Right_Golden()};
    case LeagueGroup::Pros: return {LevelMeter_Fill_Left_Pro(), LevelMeter_Fill_Mid_Pro(), LevelMeter_Fill_Right_Pro()};
    default: return {LevelMeter_Fill_Left_Junior(), LevelMeter_Fill_Mid_Junior(), LevelMeter_Fill_Right_Junior()};
    }
}

Sprite ILevelMeterSprites::GetRewardIcon(LevelReward reward) const {
    switch (reward) {
    // The currencies map as Firm to credit, Hard to gem and Soft to coin.
    case LevelReward::Ccy_Firm: return LevelMeter_Reward_Credit();
    case LevelReward::Ccy_Hard: return LevelMeter_Reward_Gem();
    case LevelReward::Ccy_Soft: return LevelMeter_Reward_Coin();
    case LevelReward::Character_Marva: return LevelMeter_Reward_Marva();
    case LevelReward::Character_Brody: return LevelMeter_Reward_Brody();
    case LevelReward::Character_Sherman: return LevelMeter_Reward_Sherman();
    case LevelReward::Character_Jatt: return LevelMeter_Reward_Jatt();
    case LevelReward::Character_Nana: return LevelMeter_Reward_Nana();
    case LevelReward::Character_JiYu: return LevelMeter_Reward_JiYu();
    case LevelReward::Character_Rune: return LevelMeter_Reward_Rune();
    case LevelReward::Character_Kosmo: return LevelMeter_Reward_Kosmo();
    case LevelReward::Character_Romy: return LevelMeter_Reward_Romy();
    case LevelReward::Character_Cho: return LevelMeter_Reward_Cho();
    case LevelReward::PowerPack_Classic: return LevelMeter_Reward_PowerPack_Classic();
    case LevelReward::PowerPack_Silver: return LevelMeter_Reward_PowerPack_Silver();
    case LevelReward::PowerPack_Gold: return LevelMeter_Reward_PowerPack_Gold();
    case LevelReward::PowerPack_Diamond: return LevelMeter_Reward_PowerPack_Diamond();
    // Unlike the league methods, this does not borrow another picture: a reward without a case
    // yields Sprite::None, and the caller must cope with that.
    default: return Sprite::None;
    }
}

} // namespace Quandrel::Games::Vtx
