/*
 * Sets out what an atlas must supply to draw a challenge panel, and builds the combined answers on
 * top of it. The pure getters are the required part, while a few others default to Sprite::None so
 * that an atlas may leave them out. The non-virtual methods hold no state: they call those getters
 * and group the results into three-part images, or choose one by locale or by challenge.
 */
#pragma once

#include "Core/Ids.h"
#include "Presentation/Atlases/Sprites.h"
#include "Quandrel.Core/Localisation/Locale.h"

#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx {

// Declared here without its values, which is enough to pass it as a parameter and spares users of
// this header the domain header. Code that names a value must include the full definition, as the
// source file does.
enum class ChallengeType;

/// The panel of a challenge in each of its states, and the icon of each challenge.
class IChallengePanelSprites {
public:
    // Lets an atlas be destroyed through a pointer to this interface.
    virtual ~IChallengePanelSprites() = default;

    // Pure getters such as these must be overridden before an atlas class can be instantiated, so
    // adding one here affects every class that implements the interface.
    virtual Sprite ChallengePanel_Arrow_Base() const = 0;
    virtual Sprite ChallengePanel_Arrow_Stroke() const = 0;
    // The fills come in an off set and an on set of three pieces, which the methods near the end
    // join into one image for each state.
    virtual Sprite ChallengePanel_Arrow_Fill_Left_Off() const = 0;
    virtual Sprite ChallengePanel_Arrow_Fill_Left_On() const = 0;
    virtual Sprite ChallengePanel_Arrow_Fill_Mid_Off() const = 0;
    virtual Sprite ChallengePanel_Arrow_Fill_Mid_On() const = 0;
    virtual Sprite ChallengePanel_Arrow_Fill_Right_Off() const = 0;
    virtual Sprite ChallengePanel_Arrow_Fill_Right_On() const = 0;
    virtual Sprite ChallengePanel_Fixed_Left() const = 0;
    virtual Sprite ChallengePanel_Fixed_Mid() const = 0;
    virtual Sprite ChallengePanel_Fixed_Right() const = 0;

    // No method here joins the base pieces, unlike the arrow fills, so a caller takes them one by
    // one.
    virtual Sprite ChallengePanel_Base_Left_Black() const = 0;
    virtual Sprite ChallengePanel_Base_Left_White() const = 0;
    virtual Sprite ChallengePanel_Base_Connector_BlueRose() const = 0;
    virtual Sprite ChallengePanel_Base_Connector_BlueWhite() const = 0;
    virtual Sprite ChallengePanel_Base_Connector_Green() const = 0;
    virtual Sprite ChallengePanel_Base_Connector_White() const = 0;
    virtual Sprite ChallengePanel_Base_Connector_WhiteRose() const = 0;
    virtual Sprite ChallengePanel_Base_Extender_Green() const = 0;
    virtual Sprite ChallengePanel_Base_Extender_Rose() const = 0;
    virtual Sprite ChallengePanel_Base_Extender_White_Black() const = 0;
    virtual Sprite ChallengePanel_Base_Extender_White_White() const = 0;
    virtual Sprite ChallengePanel_Base_Right_Green() const = 0;
    virtual Sprite ChallengePanel_Base_Right_Rose() const = 0;
    virtual Sprite ChallengePanel_Base_Right_White() const = 0;

    // One mark for each language that ChallengePanel_Done offers. A further language needs a
    // getter here and an entry in that method as well.
    virtual Sprite ChallengePanel_Done_EN() const = 0;
    virtual Sprite ChallengePanel_Done_FR() const = 0;
    virtual Sprite ChallengePanel_Done_DE() const = 0;
    virtual Sprite ChallengePanel_Done_IT() const = 0;
    virtual Sprite ChallengePanel_Done_JP() const = 0;
    virtual Sprite ChallengePanel_Done_KR() const = 0;
    virtual Sprite ChallengePanel_Done_PTBR() const = 0;
    virtual Sprite ChallengePanel_Done_ES() const = 0;
    virtual Sprite ChallengePanel_Done_TR() const = 0;
    virtual Sprite ChallengePanel_Gems() const = 0;
    virtual Sprite ChallengePanel_Lasso() const = 0;
    virtual Sprite ChallengePanel_Padlock() const = 0;
    virtual Sprite ChallengePanel_Tick() const = 0;
    virtual Sprite ChallengePanel_Token() const = 0;

    // The icons from here to Win_X0 are reached through the challenge id. A new one also needs a
    // row in the table of the source file, or GetIcon will not return it.
    virtual Sprite ChallengePanel_Icon_Boost_Challenges() const = 0;
    virtual Sprite ChallengePanel_Icon_Chop() const = 0;
    virtual Sprite ChallengePanel_Icon_ChopServe() const = 0;
    virtual Sprite ChallengePanel_Icon_Defence() const = 0;
    virtual Sprite ChallengePanel_Icon_Error() const = 0;
    virtual Sprite ChallengePanel_Icon_Fifth_Ball_Attack() const = 0;
    virtual Sprite ChallengePanel_Icon_Flip() const = 0;
    virtual Sprite ChallengePanel_Icon_Health_Challenges() const = 0;
    virtual Sprite ChallengePanel_Icon_Hit_Winner() const = 0;
    virtual Sprite ChallengePanel_Icon_Loop() const = 0;
    virtual Sprite ChallengePanel_Icon_Matches() const = 0;
    virtual Sprite ChallengePanel_Icon_PerfectDrive() const = 0;
    virtual Sprite ChallengePanel_Icon_PerfectServes() const = 0;
    virtual Sprite ChallengePanel_Icon_PerfectShots() const = 0;
    virtual Sprite ChallengePanel_Icon_PerfectStreak() const = 0;
    // The fallback for ids that the table does not know, so it should suit any challenge.
    virtual Sprite ChallengePanel_Icon_Perfects() const = 0;
    virtual Sprite ChallengePanel_Icon_ProShots() const = 0;
    virtual Sprite ChallengePanel_Icon_Smash() const = 0;
    virtual Sprite ChallengePanel_Icon_Third_Ball_Attack() const = 0;
    virtual Sprite ChallengePanel_Icon_Win_X0() const = 0;
    // Portraits that GetIcon returns when the challenge names a character, whatever its id. Each
    // has its own case there, so a new portrait needs one too.
    virtual Sprite ChallengePanel_Icon_Marva() const = 0;
    virtual Sprite ChallengePanel_Icon_Brody() const = 0;
    virtual Sprite ChallengePanel_Icon_Sherman() const = 0;
    virtual Sprite ChallengePanel_Icon_Jatt() const = 0;
    virtual Sprite ChallengePanel_Icon_Nana() const = 0;
    virtual Sprite ChallengePanel_Icon_JiYu() const = 0;
    virtual Sprite ChallengePanel_Icon_Rune() const = 0;
    virtual Sprite ChallengePanel_Icon_Kosmo() const = 0;
    virtual Sprite ChallengePanel_Icon_Romy() const = 0;
    virtual Sprite ChallengePanel_Icon_Cho() const = 0;

    // The getters from here on have a default, so an atlas without these pictures still compiles.
    // Callers must be ready for Sprite::None.
    virtual Sprite ChallengePanel_Icon_Video() const { return Sprite::None; }
    virtual Sprite ChallengePanel_Icon_VIP() const { return Sprite::None; }
    virtual Sprite ChallengePanel_Lozenge_Left() const { return Sprite::None; }
    virtual Sprite ChallengePanel_Lozenge_Mid() const { return Sprite::None; }
    virtual Sprite ChallengePanel_Lozenge_Right() const { return Sprite::None; }

    // The pieces are passed by position as left, middle and right. They share one type, so a
    // swapped pair would compile and only show on screen.
    Image3PatchSprites ChallengePanel_Arrow_Fill_Off() const {
        return {ChallengePanel_Arrow_Fill_Left_Off(), ChallengePanel_Arrow_Fill_Mid_Off(), ChallengePanel_Arrow_Fill_Right_Off()};
    }
    Image3PatchSprites ChallengePanel_Arrow_Fill_On() const {
        return {ChallengePanel_Arrow_Fill_Left_On(), ChallengePanel_Arrow_Fill_Mid_On(), ChallengePanel_Arrow_Fill_Right_On()};
    }
    // An atlas that overrides none of the lozenge getters yields an image of three Sprite::None
    // pieces, and one that overrides only some yields a partly empty image.
    Image3PatchSprites ChallengePanel_Lozenge() const {
        return {ChallengePanel_Lozenge_Left(), ChallengePanel_Lozenge_Mid(), ChallengePanel_Lozenge_Right()};
    }

    // Takes the locale and calls the getter of every language, then keeps one result.
    Sprite ChallengePanel_Done(const Locale& locale) const;

    /// By the kind of challenge first, then by the character that it calls for, then by its id.
    Sprite GetIcon(ChallengeType type, std::string_view challengeId, std::optional<CharacterId> charId) const;
};

} // namespace Quandrel::Games::Vtx
