#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <string>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Home {

/// A control that is drawn from the home screen's atlas.
class HomeControl : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

protected:
    /// Makes a control of a kind that is yet to be built.
    template <std::derived_from<HomeControl> T>
    static Ref<T> Prepare(const ControlArgs& control, const Ref<QdMaterial>& material) {
        auto created = Control::Create<T>(control);
        created->material = material;
        return created;
    }

    /// In this control, unless another parent is given.
    Ref<Image> AddImage(std::string name, const Layout& layout, Sprite sprite, const Ref<Control>& parent = nullptr);

    Ref<QdMaterial> material;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
