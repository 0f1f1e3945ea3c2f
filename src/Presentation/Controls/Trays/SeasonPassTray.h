#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/SeasonPassTrayModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>
#include <string>

namespace Quandrel::Games {
class Image;
class Image3Patch;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class ISeasonPassTraySprites;

/// The season's banner with the player's tier, and an arrow that either fills with tokens or calls for a tap.
class SeasonPassTray final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const ISeasonPassTraySprites* Sprites = nullptr;
    };

    static Ref<SeasonPassTray> Create(const CreateArgs& args, const SeasonPassTrayModel& model);

    /// Takes in new tokens over `time` seconds. `newProgress` is measured in the old tier, whose `max` it may exceed.
    void UpdateProgress(float time, int oldProgress, int newProgress, int max, int newTier);
    Engine::Vector2 GetTokenIconPosInSpaceOf(const Engine::Transform& target) const;

private:
    using Status = SeasonPassTrayModel::Status;

    void Build();
    void BuildMirrored(const std::string& name, Sprite sprite, Engine::Vector2 rightOffset);
    void BuildBanner();
    void BuildVipBadge();
    void BuildHexagon();
    void BuildTierText();
    void BuildSeason2Text();
    void BuildArrows();
    void BuildLassoAndToken();

    IPromise<> FillArrow(float time, int oldProgress, int newProgress, int max, int newTier);
    IPromise<> ShowReady(std::optional<int> tier);
    IPromise<> AnnounceSeason2();
    IPromise<> BounceHexagon(std::optional<int> tier);
    IPromise<> ScaleLasso();
    void ScaleToken(float time);

    Ref<QdMaterial> material;
    const ISeasonPassTraySprites* atlas = nullptr;
    SeasonPassTrayModel model;

    Ref<Image3Patch> arrowComplete;
    Ref<Image3Patch> arrowInProgress;
    Ref<Image> hexagon;
    Ref<Label> hexagonTitle;
    Ref<Label> hexagonValue;
    Ref<Image> lasso;
    Ref<Label> progressLabel;
    Ref<QdAudioEmitter2D> sfxReadyToCollect;
    Ref<Image> token;
};

} // namespace Quandrel::Games::Vtx
