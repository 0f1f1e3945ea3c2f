#pragma once

#include "Presentation/Atlases/Interfaces/ILegendBadgeSprites.h"
#include "Presentation/Atlases/Interfaces/ISeasonBadgeSprites.h"
#include "Presentation/Atlases/Interfaces/IStarBadgeSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/BadgesModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

#include <optional>

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The mark of a legend, numbered from the second time on.
class LegendBadge final : public Image {
public:
    struct CreateArgs {
        ControlArgs Control;
        int LegendStatus = 0;
        Ref<QdMaterial> Material;
        const ILegendBadgeSprites* Sprites = nullptr;
    };

    static Ref<LegendBadge> Create(const CreateArgs& args);

    void UpdateStatus(int status);

private:
    Ref<Label> label;
};

/// The badge of a season, with its number.
class SeasonBadge final : public Image {
public:
    static constexpr int FirstSeason = 2; ///< The first that has a badge.

    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        std::optional<int> SeasonNumber;
        const ISeasonBadgeSprites* Sprites = nullptr;
    };

    static Ref<SeasonBadge> Create(const CreateArgs& args);

    /// A season without a picture of its own gets the first.
    static Sprite GetSprite(const ISeasonBadgeSprites& sprites, std::optional<int> seasonNum);

    void Bind(int seasonNum);

private:
    Ref<Label> label;
    const ISeasonBadgeSprites* sprites = nullptr;
};

/// The star of the star league's winners, numbered from the second on, with speed lines for a streak.
class StarBadge final : public VtxControl {
public:
    static constexpr Engine::Vector2 BaseSize{37, 37};
    static constexpr float StreakWidthOffset = 11.5f;

    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const IStarBadgeSprites* Sprites = nullptr;
    };

    static Ref<StarBadge> Create(const CreateArgs& args, const StarBadgeModel& model);

    void UpdateStatus(const StarBadgeModel& model);

private:
    Ref<Label> label;
    Ref<Image> streak;
};

} // namespace Quandrel::Games::Vtx
