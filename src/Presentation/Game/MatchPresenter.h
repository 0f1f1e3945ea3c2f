#pragma once

#include "Game/Controllers/MatchController.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Game/MatchModel.h"

namespace Quandrel::Games::Vtx {

class MatchView;

/// Sets a match going and hands its outcome to the application. In between, the controller talks to the view itself.
class MatchPresenter final : public Presenter<MatchModel, MatchView> {
public:
    void StartMatch();

private:
    void OnViewBuilt() override;
    void BuildController();
    Task<> Play();

    void OnMatchComplete(const Game::MatchSummary& summary);
    void ShowResults(const Game::MatchSummary& summary);

    Ref<Game::MatchController> controller;
};

} // namespace Quandrel::Games::Vtx
