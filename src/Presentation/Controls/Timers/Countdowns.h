#pragma once

#include "Presentation/Atlases/Interfaces/ICountdownLargeSprites.h"
#include "Presentation/Atlases/Interfaces/ICountdownSmallSprites.h"
#include "Presentation/Controls/Timers/TimerControl.h"
#include "Presentation/Style/VtxColors.h"

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Minutes and seconds on a plate that fills the control.
class CountdownLarge final : public TimerControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const ICountdownLargeSprites* Sprites = nullptr;
        Engine::Color TextColor = VtxColors::TextWhite;
    };

    static Ref<CountdownLarge> Create(const CreateArgs& args, ICountdownModel model);
};

/// Minutes and seconds beside an icon. It stops at zero and says so once.
class CountdownSmall final : public TimerControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Engine::Vector2 IconOffset{};
        Pivot IconPivot = Pivot::MiddleCenter;
        Ref<QdMaterial> Material;
        const ICountdownSmallSprites* Sprites = nullptr;
        Engine::Color TextColor = VtxColors::TextWhite;
    };

    static Ref<CountdownSmall> Create(const CreateArgs& args, ICountdownModel model);

    IEvent<>& Expired() { return expired; }

    /// The step of every frame.
    void Update();

    /// Shows the model's time now, even when stopped or when it has gone up.
    void ForceUpdate() { RefreshAfresh(); }

    void Stop() { running = false; }
    void Resume() { running = true; }

    /// Ends `ShowExpired` and restores the look.
    void Reset();

    void PulseIcon();

    /// Flashes the time three times and leaves it red.
    IPromise<> ShowExpired();

    Engine::Vector3 GetIconWorldPos() const;

private:
    void Build(const CreateArgs& args);
    void OnFrame(float) override { Update(); }

    Event<> expired{this};
    Ref<QdAudioClip> flashClip;
    Ref<Image> icon;
    bool running = true;
    Engine::Color textColor;
};

} // namespace Quandrel::Games::Vtx
