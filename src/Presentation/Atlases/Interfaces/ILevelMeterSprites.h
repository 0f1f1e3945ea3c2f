/*
 * Lists the sprites of the level meter that an atlas must supply, with no defaults, and offers
 * methods that choose among them. A caller passes a league group or a reward to those methods and
 * need not know the separate getters. The interface keeps no state, so each call asks the atlas
 * again.
 */
#pragma once

#include "Domain.Static/Models/Level.h"
#include "Presentation/Atlases/LevelReward.h"
#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The level meter in the colour of each league, and the icons of the rewards.
class ILevelMeterSprites {
public:
    virtual ~ILevelMeterSprites() = default;

    // Base and circle come once for each of three colours, and the fill comes as three pieces for
    // each colour, which makes nine fill getters.
    virtual Sprite LevelMeter_Base_Golden() const = 0;
    virtual Sprite LevelMeter_Base_Junior() const = 0;
    virtual Sprite LevelMeter_Base_Pro() const = 0;
    virtual Sprite LevelMeter_Circle_Golden() const = 0;
    virtual Sprite LevelMeter_Circle_Junior() const = 0;
    virtual Sprite LevelMeter_Circle_Pro() const = 0;
    virtual Sprite LevelMeter_Fill_Left_Golden() const = 0;
    virtual Sprite LevelMeter_Fill_Left_Junior() const = 0;
    virtual Sprite LevelMeter_Fill_Left_Pro() const = 0;
    virtual Sprite LevelMeter_Fill_Mid_Golden() const = 0;
    virtual Sprite LevelMeter_Fill_Mid_Junior() const = 0;
    virtual Sprite LevelMeter_Fill_Mid_Pro() const = 0;
    virtual Sprite LevelMeter_Fill_Right_Golden() const = 0;
    virtual Sprite LevelMeter_Fill_Right_Junior() const = 0;
    virtual Sprite LevelMeter_Fill_Right_Pro() const = 0;
    // The glow and the trophy are the same for every league, so no method below chooses them.
    virtual Sprite LevelMeter_Glow() const = 0;
    virtual Sprite LevelMeter_Icon_Trophy() const = 0;

    // One icon for each reward that GetRewardIcon knows: three currencies, ten characters and four
    // power packs. A new one needs its getter here and a case there.
    virtual Sprite LevelMeter_Reward_Coin() const = 0;
    virtual Sprite LevelMeter_Reward_Credit() const = 0;
    virtual Sprite LevelMeter_Reward_Gem() const = 0;
    virtual Sprite LevelMeter_Reward_Marva() const = 0;
    virtual Sprite LevelMeter_Reward_Brody() const = 0;
    virtual Sprite LevelMeter_Reward_Sherman() const = 0;
    virtual Sprite LevelMeter_Reward_Jatt() const = 0;
    virtual Sprite LevelMeter_Reward_Nana() const = 0;
    virtual Sprite LevelMeter_Reward_JiYu() const = 0;
    virtual Sprite LevelMeter_Reward_Rune() const = 0;
    virtual Sprite LevelMeter_Reward_Kosmo() const = 0;
    virtual Sprite LevelMeter_Reward_Romy() const = 0;
    virtual Sprite LevelMeter_Reward_Cho() const = 0;
    virtual Sprite LevelMeter_Reward_PowerPack_Classic() const = 0;
    virtual Sprite LevelMeter_Reward_PowerPack_Silver() const = 0;
    virtual Sprite LevelMeter_Reward_PowerPack_Gold() const = 0;
    virtual Sprite LevelMeter_Reward_PowerPack_Diamond() const = 0;

    // These share a prefix with the getters above but take the league as an argument. Pass the
    // same group to all three to keep the meter in one colour.
    Sprite LevelMeter_Base(LeagueGroup leagueGroup) const;
    Sprite LevelMeter_Circle(LeagueGroup leagueGroup) const;
    Image3PatchSprites LevelMeter_Fill(LeagueGroup leagueGroup) const;
    // May return Sprite::None, although every icon getter above is required, because a reward can
    // have no case.
    Sprite GetRewardIcon(LevelReward reward) const;
};

} // namespace Quandrel::Games::Vtx
