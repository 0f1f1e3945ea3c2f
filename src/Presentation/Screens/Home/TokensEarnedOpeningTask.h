#pragma once

#include "Presentation/Screens/Home/HomeControl.h"
#include "Presentation/Screens/Home/HomeModel.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {
class SeasonPassTray;
class SimpleModalLayer;
class TokenDoublerPanel;
class TokenFlocker;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Home {

class PlayButton;

/// Dims the screen and flies a match's tokens into the season pass: from the play button, then from the doublers.
class TokensEarnedOpeningTask final : public HomeControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Ref<Home::PlayButton> PlayButton;
        Ref<Vtx::SeasonPassTray> SeasonPassTray;
        Ref<Vtx::TokenDoublerPanel> TokenDoublerPanel;
    };

    static Ref<TokensEarnedOpeningTask> Create(const CreateArgs& args, const HomeModel::TokensEarnedOpeningTaskModel& model);

    /// Ends when every control is back in its place.
    IPromise<> Execute();

private:
    /// The tokens that leave one control, and the number that floats away with them.
    struct Rewarder {
        Ref<Control> Source;
        Engine::Vector2 StartPos;
        Ref<TokenFlocker> Flocker;
        Ref<Label> Amount;
    };

    void Build();
    Rewarder BuildRewarder(const std::string& name, Ref<Control> source, Engine::Vector2 startPos, Sprite sprite, int count);
    Ref<HierarchyRestorer> Lift(const Rewarder& rewarder);
    IPromise<> Animate(const Rewarder& rewarder);
    IPromise<> FillTray();

    HomeModel::TokensEarnedOpeningTaskModel model;
    Ref<PlayButton> playButton;
    Ref<SeasonPassTray> seasonPassTray;
    Ref<TokenDoublerPanel> tokenDoublerPanel;

    Ref<SimpleModalLayer> modalLayer;
    Ref<QdAudioEmitter2D> sfxModalLayerAnimateIn;
    Rewarder playButtonRewarder;
    std::optional<Rewarder> tokenDoublerRewarder;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
