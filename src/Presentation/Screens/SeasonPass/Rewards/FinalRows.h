#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/SeasonPass/SeasonPassRewardsModel.h"
#include "Presentation/Screens/SeasonPass/SectionArgs.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// After the last tier: the pack that further tokens earn.
class SeasonPass_Reward_Row_Final_Bonus final : public VtxControl {
public:
    static Ref<SeasonPass_Reward_Row_Final_Bonus> Create(const SectionArgs& args, const SeasonPassFinalRowModel_Bonus& model);

private:
    void Create_Label(const SeasonPassFinalRowModel_Bonus& model);
    void Create_Reward(const SectionArgs& args, const SeasonPassFinalRowModel_Bonus& model);
};

/// After the last tier of the first season: a taste of the second, and in the end the button that starts it.
class SeasonPass_Reward_Row_Final_Season1 final : public VtxControl {
public:
    static Ref<SeasonPass_Reward_Row_Final_Season1> Create(const SectionArgs& args, const SeasonPassFinalRowModel_Season1& model);

private:
    void Create_Labels();
    void Create_Button(const SectionArgs& args);
    void Create_Logo(const Ref<QdMaterial>& material, Engine::Vector2 offset);
    IPromise<> KeepPulsing(Ref<Control> button);
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
