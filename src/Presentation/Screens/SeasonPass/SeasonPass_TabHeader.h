/*
 * Declares a tab header that is made through one of two factories and then driven by focus changes
 * and count updates. Both factories fill a Design, a pair of looks with a few offsets, so a new
 * kind of tab needs another Design rather than another class.
 */
#pragma once

#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class NotificationBadge;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// A tab with an icon, a title and the count of what waits behind it.
class SeasonPass_TabHeader final : public ITabbedHeader {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        int PendingCollectionCount = 0;
        Text Title;
    };

    static Ref<SeasonPass_TabHeader> CreateForRewards(const CreateArgs& args);
    static Ref<SeasonPass_TabHeader> CreateForChallenges(const CreateArgs& args);

    void Blur() override;
    void Focus() override;

    const Ref<NotificationBadge>& Badge() const { return badge; }
    void SetCount(int count, bool pulse = false);
    void DecrementCount();

private:
    // All that differs between the two states except the title's colour, which Focus and Blur pass
    // to Apply themselves.
    struct Look {
        Sprite Tab;
        Sprite Icon;
        Engine::Color TitleOutline;
    };

    struct Design {
        Look Focused;
        Look Blurred;
        // Offsets that Build reads once: IconY places the icon, IconGap is taken from the title's
        // left bound, and TitleShift is added to the title's x.
        float IconY = 0;
        float IconGap = 0;
        float TitleShift = 0;
    };

    static Ref<SeasonPass_TabHeader> CreateWith(const CreateArgs& args, const Design& design);
    void Build(const CreateArgs& args);
    void Apply(const Look& look, Engine::Color titleColor);

    // Kept after Build, since each change of focus reads its look from here.
    Design design;
    Ref<Image> content;
    Ref<Image> icon;
    Ref<Label> label;
    Ref<NotificationBadge> badge;
};

using SeasonPass_Challenge_TabHeader = SeasonPass_TabHeader;
using SeasonPass_Reward_TabHeader = SeasonPass_TabHeader;

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
