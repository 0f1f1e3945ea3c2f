#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/WinStreak/WinStreakModel.h"

namespace Quandrel::Games::Vtx::Screens::WinStreak {

class WinStreakView;

/// Gets the player a streak shield, for gems or for an advert.
class WinStreakPresenter final : public Presenter<WinStreakModel, WinStreakView> {
public:
    void BuyShieldRequested();
    void CloseRequested();
    void WatchAdRequested();

private:
    void OnBind() override;

    Task<> BuyShield();
    Task<> WatchAd(Ref<IScope> scope);
};

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
