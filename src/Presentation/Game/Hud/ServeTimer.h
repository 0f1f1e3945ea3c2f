#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <array>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Shows player 1 how much of the time to serve has gone.
class IServeTimer : public virtual Object {
public:
    /// The share of the time that has gone, from 0 to 1.
    virtual void SetProgress(float value) = 0;

    /// Empties the dial and hides the warnings.
    virtual void Resett() = 0;

    /// Silences the timer and calls off the warnings that are still to come.
    virtual void Stop() = 0;

    /// Starts the ticking and schedules the warnings of one serve.
    virtual void Startt() = 0;
};

/// For a match without a time limit on the serve.
class NullServeTimer final : public IServeTimer {
public:
    float Progress() const { return progress; }
    void SetProgress(float value) override { progress = value; }
    void Resett() override {}
    void Stop() override {}
    void Startt() override {}

private:
    float progress = 0;
};

/// A dial whose notches follow the umpire's clock. Its sounds and warning marks keep their own time from `Startt`.
class ServeTimer final : public VtxControl, public IServeTimer {
public:
    struct CreateArgs {
        ControlArgs Control;
        TimeSpan ServeTime;
        Ref<QdTexture> Texture;
    };

    static Ref<ServeTimer> Create(const CreateArgs& args);

    void SetProgress(float value) override;
    void Resett() override;
    void Stop() override;
    void Startt() override;

private:
    enum class Stage { FirstHalf, ThirdQuarter, LastQuarter };

    void Build(const CreateArgs& args);

    void SetGrey(float level);
    IPromise<> TweenGrey(float from, float to, TweenOptions options = {});

    void AnimateAlerts();
    IPromise<> PopAlert(Ref<Image> alert, float delay, bool disableAtEnd);
    IPromise<> RockAlert(Ref<Image> alert, bool disableAtEnd);

    float serveTime = 0; ///< Seconds.
    bool running = false;
    Stage stage = Stage::FirstHalf;

    Ref<Image> fill;
    std::array<Ref<Image>, 3> alerts;
    Ref<QdAudioEmitter2D> sfxAlert;
    Ref<QdAudioEmitter2D> sfxCountdown;
    Ref<QdAudioEmitter2D> sfxTick;
};

} // namespace Quandrel::Games::Vtx
