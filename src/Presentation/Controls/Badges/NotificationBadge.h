#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

namespace Quandrel::Games {
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A small count on the corner of a button or tab.
class NotificationBadge final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        int Count = 0;
        Ref<QdMaterial> Material;
        Games::Sprite Sprite;
    };

    static Ref<NotificationBadge> Create(const CreateArgs& args);

    /// A change of the count ends a pulse.
    int Count() const { return count; }
    void SetCount(int value);
    void DecrementCount(bool disableWhenZero);

    void Pulse();

private:
    void Build(const CreateArgs& args);

    int count = 0;
    Ref<Label> label;
};

} // namespace Quandrel::Games::Vtx
