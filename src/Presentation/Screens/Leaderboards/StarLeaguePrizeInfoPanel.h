/*
 * Declares a prize bubble whose contents are fixed when it is created and which afterwards changes
 * only in alpha and scale. Its animations return promises that callers can wait on.
 */
#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsDataModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <vector>

namespace Quandrel::Games {
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// A bubble that tells what one chest holds. It is as wide as its row of prizes.
class StarLeaguePrizeInfoPanel final : public VtxControl, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
        bool ConnectFlop = false;
        Anchor ConnectorAnchor;
        float ConnectPosX = 0;
    };

    // Reads the prize while building and does not keep it; a changed prize needs a new panel.
    static Ref<StarLeaguePrizeInfoPanel> Create(const CreateArgs& args, const CompetitionPrizeModel& prize);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

    IPromise<> AnimateIn(float time, float delay = 0);
    IPromise<> AnimateOut(float time, float delay = 0);

private:
    void BuildBubble(const CreateArgs& args);
    void BuildPrizes(const CompetitionPrizeModel& prize);
    /// Gives the width that it takes.
    float CreateBadge(float x, const StarBadgeModel& badge);
    void CreateItem(const char* name, const Sprite& sprite, Engine::Vector2 position, int amount, Engine::Vector2 amountOffset,
                    float amountWidth);
    void CreatePlus(float x);

    float alpha = 1;
    Ref<QdMaterial> commonMat;
    // The title, amounts and plus signs. A label that is not added here keeps its own alpha while
    // the rest of the bubble fades.
    std::vector<Ref<Label>> fadables;
    // Parent of the connector and the prizes; the star and the title hang from the control itself.
    Ref<Control> panel;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
