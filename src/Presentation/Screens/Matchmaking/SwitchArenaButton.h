#pragma once

#include "Core/Ids.h"
#include "Presentation/Bases/VtxControl.h"

#include <optional>

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

/// A round picture of the arena that the match will be played in. It answers as the finger goes down.
class SwitchArenaButton final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
    };

    static Ref<SwitchArenaButton> Create(const CreateArgs& args);

    // The button slides in once both of these have been called, in either order.
    void SetArenaId(ArenaId arenaId);
    void AnimateIn();

    void SetArena_Character();
    void SetArena_Coach();

private:
    void Build(const Ref<QdMaterial>& material);
    void BuildCaption();
    void OnTouchStarted(TapEventData data) override;
    void OnTouchReleased(TapEventData data) override;

    bool animateRequested = false;
    Ref<Image> arena;
    std::optional<ArenaId> characterArena;
    Ref<Image> icon;
    Ref<Label> lblText2;
    float lblText2PosX = 0;
};

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
