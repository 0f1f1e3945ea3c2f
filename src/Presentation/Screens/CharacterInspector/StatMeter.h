#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/CharacterInspector/StatMeterModel.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// One statistic as a bar: its present value, what the next power level adds, and how far it can ever go.
class StatMeter final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<StatMeter> Create(const CreateArgs& args, const StatMeterModel& model);

    /// Lets the next level's gain grow, over and over.
    void AnimateUpgrade();

private:
    void Build(const Ref<QdMaterial>& material, const StatMeterModel& model);
    void BuildBar(const Ref<QdMaterial>& material, const StatMeterModel& model);

    Ref<Control> fillCurrent;
    Ref<Control> fillNext; ///< Only while an upgrade is available.
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
