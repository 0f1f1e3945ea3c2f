#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// The button that selects the character, which gives way to the word "selected" for good.
class Selector final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool IsSelected = false;
        Ref<QdMaterial> Material;
        Action OnSelect;
    };

    static Ref<Selector> Create(const CreateArgs& args);

private:
    void CreateButton(const CreateArgs& args);

    Ref<Control> button;
    Ref<Control> selected;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
