#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdTexture.h"

#include <string>
#include <unordered_map>

namespace Quandrel::Games {

/// Loads each texture once and shares it for as long as it lives. A returned texture carries no hold.
/// The cache only links to its textures, and one that has been unloaded, or that nothing refers to, is loaded anew when
/// next asked for: so unloading a texture, as a closing screen does to scores of them in one frame, leaves the cache as it is.
class TextureLoader final : public QdBase {
public:
    explicit TextureLoader(const Ref<IScope>& scope) : QdBase(scope) {}

    /// A red stand-in when there is no such resource.
    Ref<QdTexture> LoadEngineResource(const std::string& filePath, int scale);

    Ref<QdTexture> TryLoadFromTextureCache(const std::string& cacheKey, const Callback<Ref<QdTexture>()>& onMiss);

private:
    Ref<QdTexture> LoadUncached(const std::string& cacheKey, const std::string& filePath, int scale);

    std::unordered_map<std::string, Weak<QdTexture>> textureCache;
};

} // namespace Quandrel::Games
