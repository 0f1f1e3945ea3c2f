/*
 * Gives each sound a source and a scope of its own, and sweeps out the ended ones every frame. The
 * scope owns both the hold on the clip and the source, so disposing it is the whole clean-up,
 * after a normal end as after a failure.
 */
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioSource.h"

namespace Quandrel::Games {

Ref<QdAudioPlayer> QdAudioPlayer::Create() {
    return Engine::SceneObject::Create("CoreAudioPlayer")->AddComponent<QdAudioPlayer>();
}

void QdAudioPlayer::Play(const Ref<QdAudioClip>& clip, const OneShotOptions& options) {
    const auto scope = Make<Scope>();
    try {
        clip->Retain(scope);
        const auto source = Make<QdAudioSource>(Owner());
        // Joined before it is set up, so that an exception in the steps below still disposes of
        // the source.
        scope->Join(source);

        source->SetClip(*clip);
        source->SetPitch(options.Pitch);
        source->SetVolume(options.Volume);
        source->PlayDelayed(options.Delay);
        // Comes last, so that only a sound that was started without an error is watched by
        // RemoveEnded.
        actives.push_back({source, scope});
    } catch (...) {
        QdLog::Error("Unable to play audio clip in QdAudioPlayer.",
                     {Arg::String("audio_clip", clip ? clip->Name() : ""), Arg::Exception(std::current_exception())});
        scope->Dispose();
    }
}

void QdAudioPlayer::Disable() {
    // Only the listener is switched off. Sounds already playing stay in the list and are removed
    // as they end.
    audioListener->SetSwitchedOn(false);
}

void QdAudioPlayer::Enable() {
    audioListener->SetSwitchedOn(true);
}

void QdAudioPlayer::OnAttach() {
    audioListener = Owner().AddComponent<Engine::AudioListener>();
    ListenTo(Engine::FramePhase::Frame);
}

void QdAudioPlayer::OnFrame(float) {
    RemoveEnded();
}

void QdAudioPlayer::OnDestroy() {
    RemoveEnded(); // all of them: their sources have stopped with the object
}

void QdAudioPlayer::RemoveEnded() {
    std::erase_if(actives, [](const ActiveAudioSource& active) {
        if (active.AudioSource->IsPlaying()) {
            return false;
        }
        // The list entry alone does not release the clip, so the scope is disposed before the
        // entry goes.
        active.Scope->Dispose();
        return true;
    });
}

} // namespace Quandrel::Games
