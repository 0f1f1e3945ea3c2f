#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/WinStreak/WinStreakModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games::Vtx {
struct ButtonLabelArgs;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::WinStreak {

/// The sparkling shield and the title that both shield panels begin with.
class WinStreakShield : public VtxControl {
protected:
    void Create_Shield(Ref<QdMaterial> material);
    void Create_Sparkle(int index, Engine::Vector2 offset, float scale, float alpha, const Ref<Control>& parent);
    void Create_Title(const Text& title, Engine::Color color);

    Ref<QdMaterial> commonMat;
};

/// The shield that is running, with its countdown.
class ActiveWinStreakShield final : public WinStreakShield {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<ActiveWinStreakShield> Create(const CreateArgs& args, const ActiveWinStreakShieldModel& model);

private:
    void Build(const CreateArgs& args, const ActiveWinStreakShieldModel& model);
};

/// The offer of a shield, for gems and perhaps for an advert.
class GetWinStreakShield final : public WinStreakShield {
public:
    struct CreateArgs {
        ControlArgs Control;
        Action BuyRequested;
        Ref<QdMaterial> Material;
        Action WatchAdRequested;
    };

    static Ref<GetWinStreakShield> Create(const CreateArgs& args, const GetWinStreakShieldModel& model);

private:
    void Build(const CreateArgs& args, const GetWinStreakShieldModel& model);
    void CreateBuyButton(float x, HardCcy price, const Action& onTap);
    void CreateWatchAdButton(const Action& onTap);
    Ref<Control> CreateButton(const char* name, float x, const ButtonLabelArgs& label, const Action& onTap);
};

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
