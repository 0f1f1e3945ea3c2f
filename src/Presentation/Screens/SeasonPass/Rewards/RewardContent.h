#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/SeasonPass/RewardSources.h"
#include "Presentation/Screens/SeasonPass/SeasonPassRewardsModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>
#include <string>

namespace Quandrel::Games {
class Image;
class Image3Patch;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class Button;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// One cell of the rewards tab: a reward's picture and title, with the lock, glow, button or tick that its status calls for.
/// A kind of reward supplies the pictures and the title.
class RewardContent : public VtxControl, public virtual ISeasonPassRewardSource {
public:
    struct CreateArgs {
        ControlArgs Control;
        Action ClaimRequested; ///< With this, an unavailable reward has a button that offers the VIP pass.
        bool IsLocked = false;
        Ref<QdMaterial> Material;
        SeasonRewardStatus Status = SeasonRewardStatus::Locked;
    };

    template <std::derived_from<RewardContent> T, class... Args>
    static Ref<RewardContent> Create(const CreateArgs& args, Args&&... constructorArgs) {
        Ref<RewardContent> content = Control::Create<T>(args.Control, std::forward<Args>(constructorArgs)...);
        content->Build(args);
        return content;
    }

    /// For a reward that was unavailable.
    void MakeCollectable();

    /// Pulses the button and the picture for good.
    void InviteCollection();

    void ShowCollected() override;

    /// Whether it still looks as it was built: nothing has been collected, offered or pulsed in it since.
    bool IsAsBuilt() const { return isAsBuilt; }

    /// Turns the glow from the start again, as in a cell just built.
    void RestartGlow();

protected:
    /// Where a kind has the parts that all kinds have, from the cell's top left.
    struct Design {
        Engine::Vector2 Glow{};
        Sprite ButtonShadow;
        Engine::Vector2 ButtonShadowOffset{}; ///< From the button's top left.
        Engine::Vector2 Chain{};
        float ChainRotation = 0;
        Engine::Vector2 Padlock{};
        Engine::Vector2 LockedCaption{};
        float SwapScale = 0.5f; ///< At which the picture gives way to the collected one.
    };

    explicit RewardContent(const Design& design) : design(design) {}

    virtual Ref<Image> Create_Reward_Base() = 0;
    virtual Ref<Image> Create_Reward_Collected() = 0;
    virtual void Create_Title(const Ref<Control>& title) = 0;
    virtual void OnCollectRewardRequested() = 0;

    Ref<Image> AddImage(std::string name, const Layout& layout, const Sprite& sprite);
    Ref<QdMaterial> CreateDarkenedMaterial(const Ref<QdTexture>& texture);
    void FadeOutCollectBtn();

    bool isLocked = false;
    Ref<QdMaterial> commonMat;
    Ref<Image> rewardImage;

private:
    void Build(const CreateArgs& args);
    void Create_Glow();
    void Create_ClaimBtn(const Action& claimRequested);
    void Create_CollectBtn(std::optional<int> siblingIndex = {});
    void Create_ButtonShadow(const Ref<Control>& button);
    void Create_Reward_Locked();
    void Create_Collected_TextAndTick();
    void Make_RewardImageClickable();
    IPromise<> SwapForCollected();

    Design design;
    SeasonRewardStatus status = SeasonRewardStatus::Locked;
    Ref<Button> collectBtn;
    Ref<Image3Patch> getNowBtn;
    Ref<Image> glowImage;
    bool isAsBuilt = true;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
