#pragma once

#include "Engine/Graphics/PropertyId.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Fingerprint.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Engine {

/// A shader with values for its properties. Graphics share it, and a change shows in the next frame on all of them.
class Material final : public Object {
public:
    struct TextureSlot {
        PropertyId Id;
        Ref<Engine::Texture> Texture; ///< Plain white when null.
        Vector2 Offset{0, 0};
        Vector2 Tiling{1, 1};

        bool operator==(const TextureSlot&) const = default;
    };

    /// Without a shader it draws magenta.
    explicit Material(const Engine::Shader* shader, std::string name = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const Engine::Shader* Shader() const { return shader; }
    void SetShader(const Engine::Shader* value);

    /// Orders drawing in the world, lowest first; the shader's own until set.
    int RenderQueue() const;
    void SetRenderQueue(int queue);

    // A property that was never set has the shader's default, else zero. A number fills all four places, as a default does.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value)); }
    Color GetColor(PropertyId id) const;
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, Vector4 value);

    /// Null when nothing was ever set for that texture property.
    const TextureSlot* FindTexture(PropertyId id) const;
    void SetTexture(PropertyId id, Ref<Texture> texture);
    void SetTextureOffset(PropertyId id, Vector2 offset);
    void SetTextureTiling(PropertyId id, Vector2 tiling);
    void ClearTextures();

    Texture* MainTexture() const { return mainTexture; }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(PropertyId::MainTexture(), std::move(texture)); }

    /// Takes over everything but the name.
    void CopyFrom(const Material& source);

    /// Whether it is faded out completely.
    bool IsInvisible() const { return isInvisible; }

    /// Whether it may look different in every frame, its shader reading the time for an effect that its values let show.
    bool ShowsTime() const;

    /// Whether one draw call can serve both. Asked for every mesh drawn against the draw calls before it, so the answers
    /// that need no look at the values are given here.
    bool DrawsLike(const Material& other) const { return this == &other || (shader == other.shader && SetsLike(other)); }

    /// Moves on with every change to what it draws with (its shader, queue, values and textures, not what a texture holds),
    /// and no two materials of a run ever have the same: whoever saw this number before saw the material as it is now.
    std::uint64_t Version() const { return version; }
    /// The last version that any material took on, or was made with. The draw list asks it of nearly every mesh.
    static std::uint64_t LastVersion() { return versions.load(std::memory_order_relaxed); }
    /// From now on its changes count among `WatchedChanges`: the draw list watches those that a canvas draws with, and takes
    /// an untouched part of a canvas as it was while none of them changes, whatever the world's materials do.
    void Watch() { isWatched.store(true, std::memory_order_relaxed); }
    /// How many changes the watched materials have had.
    static std::uint64_t WatchedChanges() { return watchedChanges.load(std::memory_order_relaxed); }

    /// Adds all that it draws with: its shader, its values, and its textures with their changes.
    void AddTo(Fingerprint& fingerprint) const;

private:
    /// Whether, with the same shader, its values and textures draw like the other's.
    bool SetsLike(const Material& other) const;

    struct Value {
        PropertyId Id;
        Vector4 Components;

        bool operator==(const Value&) const = default;
    };

    TextureSlot& SlotOf(PropertyId id);
    /// Moves the version on, and works out again what the draw list asks of every mesh in every frame.
    void NoteChange();

    /// Materials may be made and set while pictures load beside the frame.
    static inline std::atomic<std::uint64_t> versions = 0;
    static inline std::atomic<std::uint64_t> watchedChanges = 0;

    std::string name;
    const Engine::Shader* shader;
    std::optional<int> renderQueue;
    std::vector<Value> values; ///< Sorted by id.
    std::vector<TextureSlot> textures;
    std::uint64_t version = 0;
    Texture* mainTexture = nullptr;
    bool isInvisible = false;
    std::atomic<bool> isWatched = false;
};

} // namespace Quandrel::Engine
