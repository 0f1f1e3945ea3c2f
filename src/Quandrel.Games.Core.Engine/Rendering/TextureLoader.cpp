/*
 * Turns a resource path into a shared texture: a request forms a key, the cache is asked for it,
 * and only a miss reaches the engine.
 */
#include "Quandrel.Games.Core.Engine/Rendering/TextureLoader.h"

#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games {

Ref<QdTexture> TextureLoader::LoadEngineResource(const std::string& filePath, int scale) {
    const std::string cacheKey = "EngineResource:" + filePath;
    QdLog::GetForTag("Textures")->Info("LoadEngineResource {filePath}", [&] {
        return Args{Arg::String("cacheKey", cacheKey), Arg::String("filePath", filePath), Arg::Int("scale", scale)};
    });

    return TryLoadFromTextureCache(cacheKey, [&] { return LoadUncached(cacheKey, filePath, scale); });
}

Ref<QdTexture> TextureLoader::TryLoadFromTextureCache(const std::string& cacheKey, const Callback<Ref<QdTexture>()>& onMiss) {
    if (const auto cached = textureCache.find(cacheKey); cached != textureCache.end()) {
        // Both checks are needed: the link locks to null once nothing refers to the texture, but
        // one still referred to may already be disposed.
        if (Ref<QdTexture> texture = cached->second.Lock(); texture && !texture->IsDisposed()) {
            return texture;
        }
    }
    return onMiss();
}

Ref<QdTexture> TextureLoader::LoadUncached(const std::string& cacheKey, const std::string& filePath, int scale) {
    const Ref<Engine::Texture> resource = Engine::Texture::Load(filePath, scale);
    if (!resource) {
        QdLog::Warning("Unable to find Engine Resource Texture at path: " + filePath);
        return Make<QdTexture>(Engine::Texture::Solid("Red", {1, 0, 0}), scale);
    }

    const Ref<QdTexture> texture = Make<QdTexture>(resource, scale);
    // A dead link may still stand under this key, and a plain insert would leave it there.
    textureCache.insert_or_assign(cacheKey, texture);
    return texture;
}

} // namespace Quandrel::Games
