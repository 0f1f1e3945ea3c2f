#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Games.Core.Engine/Rendering/ReferenceCounter.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <string>

namespace Quandrel::Games {

/// A shared sound that is unloaded when the last scope that retains it has ended.
class QdAudioClip final : public virtual IDisposable {
public:
    explicit QdAudioClip(Ref<Engine::AudioClip> audioClip);

    const std::string& Name() const { return name; }
    int NumSamples() const { return numSamples; }
    bool IsDisposed() const { return refCounter.IsResourceDisposed(); }

    IEvent<>& Disposed() { return disposed; }

    /// Null after disposal.
    const Ref<Engine::AudioClip>& EngineClip() const { return audioClip; }

    /// Each hold counts and is let go as its scope ends, two in the same scope as well as one in each of two.
    CompleteToken Retain(const Ref<IScope>& scope);
    void Release() { refCounter.Release(); }
    void Dispose() override;

private:
    Ref<Engine::AudioClip> audioClip;
    std::string name;
    int numSamples;
    ReferenceCounter refCounter;
    Ref<Scope> lifetime = Make<Scope>();
    Event<> disposed{lifetime};
};

} // namespace Quandrel::Games
