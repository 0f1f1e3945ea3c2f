#pragma once

#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"

#include <string>
#include <unordered_map>

namespace Quandrel::Games {

/// Loads each sound once, and hands out the same clip for as long as that is not disposed.
class AudioClipLoader final : public Object {
public:
    /// A path such as "Audio/Arenas/Cho_Loop". One that names no sound gives a silent clip and a warning.
    Ref<QdAudioClip> LoadEngineResource(const std::string& filePath);

    Ref<QdAudioClip> TryLoadFromAudioClipCache(const std::string& cacheKey, const Callback<Ref<QdAudioClip>()>& onCacheMiss);

private:
    Ref<QdAudioClip> LoadAndCache(const std::string& filePath);

    std::unordered_map<std::string, Ref<QdAudioClip>> cache;
    Ref<Scope> subscriptions = Make<Scope>();
};

} // namespace Quandrel::Games
