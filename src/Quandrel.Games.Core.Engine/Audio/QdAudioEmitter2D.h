#pragma once

#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core.Engine/Audio/PlayOptions.h"

#include <optional>

namespace Quandrel::Games {

class QdAudioClip;
class QdAudioSource;
class QdBehaviour;
struct FrameTick;

/// One sound that can be played again and again, the same everywhere.
class IQdAudioEmitter2D : public virtual IScope, public virtual IDisposable {
public:
    /// For later plays.
    virtual void SetLoop(bool loop) = 0;

    // These two take effect at once.
    virtual void SetPitch(float pitch) = 0;
    virtual void SetVolume(float volume) = 0;

    /// Stops when the volume has reached 0, where it then stays.
    virtual void FadeOut(float time) = 0;

    /// Resolved when the sound ends or is stopped. A sound that is still playing is neither restarted nor changed.
    virtual IPromise<> Play(const PlayOptions& options = {}) = 0;
    virtual void Stop() = 0;

    /// Lets a loop end with its present pass. Gives the promise of the last play, which is null before the first.
    virtual IPromise<> StopRespectingLoop() = 0;
};

/// An emitter that belongs to a component, and holds its clip for as long as that lives.
class QdAudioEmitter2D final : public IQdAudioEmitter2D, public QdBase {
public:
    QdAudioEmitter2D(const Ref<QdBehaviour>& owner, Ref<QdAudioClip> clip);

    /// To be subscribed to the bus once: it is how all emitters notice that their sounds have ended.
    static void OnFrameTick(const FrameTick& message);

    const Ref<QdAudioClip>& AudioClip() const { return audioClip; }

    void SetLoop(bool value) override { loop = value; }
    void SetPitch(float pitch) override;
    void SetVolume(float volume) override;
    void FadeOut(float time) override;
    IPromise<> Play(const PlayOptions& options = {}) override;
    void Stop() override;
    IPromise<> StopRespectingLoop() override;

private:
    void OnDispose() override;

    bool IsPlayPending() const { return playPromise && playPromise->IsPending(); }
    void CompleteIfEnded();
    void Complete();

    Ref<QdAudioClip> audioClip;
    Ref<QdAudioSource> audioSource;
    Held<std::optional<Promise<>>> playPromise{this};
    bool loop = false;
};

/// Plays nothing, and reports every play as finished at once.
class NullAudioEmitter2D final : public IQdAudioEmitter2D, public QdBase {
public:
    static Ref<NullAudioEmitter2D> Instance();

    void SetLoop(bool) override {}
    void SetPitch(float) override {}
    void SetVolume(float) override {}
    void FadeOut(float) override {}
    IPromise<> Play(const PlayOptions& = {}) override { return Promise<>::Resolved(); }
    void Stop() override {}
    IPromise<> StopRespectingLoop() override { return Promise<>::Resolved(); }
};

} // namespace Quandrel::Games
