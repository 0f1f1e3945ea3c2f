/*
 * Keeps one clip per path in a cache that its clips clean up themselves, as each one's disposal
 * erases its entry.
 */
#include "Quandrel.Games.Core.Engine/Audio/AudioClipLoader.h"

#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games {

Ref<QdAudioClip> AudioClipLoader::LoadEngineResource(const std::string& filePath) {
    // Capturing the path by reference is enough, as the callback runs before this call returns.
    return TryLoadFromAudioClipCache(filePath, [this, &filePath] { return LoadAndCache(filePath); });
}

Ref<QdAudioClip> AudioClipLoader::TryLoadFromAudioClipCache(const std::string& cacheKey,
                                                            const Callback<Ref<QdAudioClip>()>& onCacheMiss) {
    const auto cached = cache.find(cacheKey);
    return cached != cache.end() && !cached->second->IsDisposed() ? cached->second : onCacheMiss();
}

Ref<QdAudioClip> AudioClipLoader::LoadAndCache(const std::string& filePath) {
    Ref<Engine::AudioClip> loaded = Engine::AudioClip::Load(filePath);
    if (!loaded) {
        QdLog::Warning("Unable to find Resource AudioClip at path: " + filePath);
        loaded = Make<Engine::AudioClip>("NullAudioClip", Engine::SoundFormat{.Channels = 1, .Frequency = 41000, .Length = 1});
    }

    const auto clip = Make<QdAudioClip>(loaded);
    // The path is copied here, because the handler outlives the call.
    clip->Disposed().Add(subscriptions, [this, filePath] { cache.erase(filePath); });
    cache.insert_or_assign(filePath, clip);
    return clip;
}

} // namespace Quandrel::Games
