#pragma once

#include "Engine/Scene/Component.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Games.Core.Engine/Audio/PlayOptions.h"

#include <vector>

namespace Quandrel::Engine {
class AudioListener;
} // namespace Quandrel::Engine

namespace Quandrel::Games {

class QdAudioClip;
class QdAudioSource;

/// The listener of the menus, which steps back while the match has its own.
class IGuiAudioListener : public virtual Object {
public:
    virtual void Disable() = 0;
    virtual void Enable() = 0;
};

/// Plays fire-and-forget sounds, any number at once, each holding its clip until it has ended.
class QdAudioPlayer final : public Engine::Component, public IGuiAudioListener {
public:
    static Ref<QdAudioPlayer> Create();

    /// An error is logged, not thrown.
    void Play(const Ref<QdAudioClip>& clip, const OneShotOptions& options = {});

    void Disable() override;
    void Enable() override;

private:
    struct ActiveAudioSource {
        Ref<QdAudioSource> AudioSource;
        Ref<Quandrel::Scope> Scope;
    };

    void OnAttach() override;
    void OnFrame(float deltaTime) override;
    void OnDestroy() override;

    void RemoveEnded();

    std::vector<ActiveAudioSource> actives;
    Ref<Engine::AudioListener> audioListener;
};

} // namespace Quandrel::Games
