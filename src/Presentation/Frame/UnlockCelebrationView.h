#pragma once

#include "Presentation/Controls/Effects/Sparkle.h"
#include "Presentation/Frame/CelebrationView.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>

namespace Quandrel::Games::Vtx {

class Confetti;
class IConfettiSprites;

/// A full screen on which a prize bursts in, the padlock beside its title breaks, and the coach has his say.
class UnlockCelebrationView : public CelebrationView {
protected:
    struct CelebrationSprites {
        /// From any atlas that has them under their usual names.
        template <class Atlas>
        static CelebrationSprites From(const Atlas& atlas) {
            return {atlas.Chains_Broken(),
                    atlas.Coach_Lower(),
                    atlas.Glow(),
                    atlas.Padlock_Locked(),
                    atlas.Padlock_Open(),
                    atlas.Title_Banner(),
                    atlas.Title_Halftone(),
                    &atlas,
                    &atlas,
                    &atlas};
        }

        Sprite Chains_Broken;
        Sprite Coach_Lower;
        Sprite Glow;
        Sprite Padlock_Locked;
        Sprite Padlock_Open;
        Sprite Title_Banner;
        Sprite Title_Halftone;
        const IConfettiSprites* Confetti;
        const INavFooterRightSprites* Footer;
        const ISpeechBubbleSprites* SpeechBubble;
    };

    struct Celebration {
        Text CoachText;
        float Delay = 0; ///< Seconds from the opening to the entrance.
        ColorPair Hoops;
        Action NextRequested;
        std::string PrizeName;
        std::optional<Sprite> PrizeSprite; ///< Else the whole of `PrizeTexture`.
        Ref<QdTexture> PrizeTexture;
        CelebrationSprites Sprites;
        Ref<QdTexture> Texture;
        Text Title; ///< Two lines.
    };

    void BuildCelebration(const Celebration& celebration);

    Ref<Image> prize;
    Sparkles sparkles; ///< Any that a kind adds show when the padlock breaks.

private:
    IPromise<> Celebrate() override;
    IPromise<> AnimatePrizeIn();
    IPromise<> Burst();
    void SwellPrize(float amount, float brightness);
    void LightPrize(float brightness);

    Ref<QdAudioClip> aclPop;
    Ref<Confetti> confetti;
};

} // namespace Quandrel::Games::Vtx
