#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/ChallengePanelModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <string>

namespace Quandrel::Games {
class Image;
class Image3Patch;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class IChallengePanelSprites;

/// One challenge as a strip: its icon, title, progress and reward. It is replaced when the challenge changes.
class ChallengePanel final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool AllowCollection = false; ///< A reward that waits looks like a button.
        Ref<QdMaterial> Material;
        const IChallengePanelSprites* Sprites = nullptr;
        bool Tappable = false;
        /// The arrow of a reward that waits moves only from `StartMoving` on, for a panel made ahead of when it would be.
        bool HoldsStill = false;
    };

    static Ref<ChallengePanel> Create(const CreateArgs& args, const ChallengePanelModel& model);

    /// Not for a challenge that is done, which shows no token.
    Engine::Vector2 GetTokenIconPositionInSpaceOf(const Engine::Transform& target) const;
    void StopCollectAnim();
    /// Sets the arrow of a reward that waits going, as it goes from the moment that the panel is made unless it holds still.
    void StartMoving();

private:
    void Build(const CreateArgs& args, const ChallengePanelModel& model);
    void BuildBase_Locked();
    void BuildBase_CollectAction();
    void BuildBase_NoAction(bool isDone);
    void BuildRoseEnd();
    void BuildProgressArrow(const ChallengePanelModel& model);
    void BuildReadyArrow(bool isLocked, bool holdsStill);
    void BuildCounter(const ChallengePanelModel& model);
    void BuildEarnBox(const ChallengePanelModel& model);
    void BuildCollectAction(int tokens);
    void BuildCollectMarker(int tokens);
    void BuildDoneStamp();
    void BuildTitle(const ChallengePanelModel& model);
    void BuildUnlockBox(int cost);
    void BuildRemark(const std::string& textId);

    void AddImage(std::string name, const Layout& layout, Sprite sprite, std::optional<Engine::Vector2> size = {});
    void AddCaption(std::string name, std::string_view textId, Engine::Color color, float x, float width);
    Ref<Label> AddAmount(std::string name, int amount, Engine::Color color, float x);
    void AddTokens(std::string name, int tokens, Engine::Color color, float x);

    Ref<QdMaterial> material;
    const IChallengePanelSprites* sprites = nullptr;
    Ref<Image3Patch> arrow;
    float readyArrowWidth = 0;
    Ref<Image> tokenIcon;
};

} // namespace Quandrel::Games::Vtx
