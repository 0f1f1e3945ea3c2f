#pragma once

#include "Presentation/Screens/Home/HomeControl.h"
#include "Presentation/Screens/Home/PanelModels.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::Home {

/// The way to the next match. It also says how many tokens can still be won, or when there will be more.
class PlayButton final : public HomeControl {
public:
    static Ref<PlayButton> Create(CreateArgs args, const PlayButtonModel& model);

    void Beckon() { AttractAttentionContinuously(0.15f, 1.03f, 2); }
    /// Zero while there are no tokens to win.
    Engine::Vector2 GetTokenIconPosInSpaceOf(const Engine::Transform& target) const;
    /// Counts down to `target` over `time` seconds, and a little later changes to `tokensUnavailable` if that is given.
    IPromise<> UpdateTokens(float time, int target, std::optional<PlayButtonModel::TokensUnavailable> tokensUnavailable);

private:
    void Build(const PlayButtonModel& model);
    void ChangeState(const PlayButtonModel::IStateModel& newState);
    void Enter(const PlayButtonModel::TokensAvailable& tokens);
    void Enter(const PlayButtonModel::TokensUnavailable& tokens);
    void OnFrame(float deltaTime) override;

    PlayButtonModel::IStateModel curState = PlayButtonModel::TokensAvailable{};
    TimeSpan lastRemaining;
    Ref<Control> container; ///< Holds what belongs to the state.
    Ref<Label> timer;
    Ref<Image> tokenIcon;
    Ref<Label> tokensAvailable;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
