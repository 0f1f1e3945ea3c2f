/*
 * Keeps a material's shader, render queue, values and texture slots, and answers lookups from its
 * own settings first, then the shader's, then a fixed fallback. Setters that alter something end
 * in NoteChange, which takes a new version number and refreshes the facts kept for quick reading.
 * Values stay sorted by id, while texture slots stay in the order they were first touched.
 */
#include "Engine/Graphics/Material.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Quandrel::Engine {

namespace {

const PropertyId ColorId("_Color");
const PropertyId AlphaId("_Alpha");

} // namespace

Material::Material(const Engine::Shader* shader, std::string name) : name(std::move(name)), shader(shader) {
    NoteChange();
}

// Call this after the change is made, because the main texture and the invisibility are worked out
// from the present state. Relaxed ordering makes the counting atomic but orders no other memory
// between threads.
void Material::NoteChange() {
    version = versions.fetch_add(1, std::memory_order_relaxed) + 1;
    if (isWatched.load(std::memory_order_relaxed)) {
        watchedChanges.fetch_add(1, std::memory_order_relaxed);
    }
    const TextureSlot* const main = FindTexture(PropertyId::MainTexture());
    mainTexture = main ? main->Texture.Get() : nullptr;
    // Without a shader a material never counts as invisible, whatever its alpha.
    isInvisible = shader && shader->FadesWithAlpha && GetFloat(AlphaId) <= 0;
}

void Material::SetShader(const Engine::Shader* value) {
    if (std::exchange(shader, value) != value) {
        NoteChange();
    }
}

void Material::SetRenderQueue(int queue) {
    if (std::exchange(renderQueue, queue) != queue) {
        NoteChange();
    }
}

int Material::RenderQueue() const {
    return renderQueue.value_or(shader ? shader->RenderQueue() : RenderQueues::Transparent);
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Vector4 Material::GetVector(PropertyId id) const {
    if (const auto set = std::ranges::find(values, id, &Value::Id); set != values.end()) {
        return set->Components;
    }
    if (shader && shader->Defaults.contains(id)) {
        return shader->Defaults.at(id);
    }
    // With nothing set and no shader default, colour and alpha read as 1 in all four components,
    // so an untouched material shows; other properties read as 0.
    return Vector4(id == ColorId || id == AlphaId ? 1 : 0);
}

void Material::SetVector(PropertyId id, Vector4 value) {
    // The binary search relies on the sorted order, and inserting at the place it finds keeps it.
    // Two materials given the same values in a different order therefore hold equal lists.
    const auto place = std::ranges::lower_bound(values, id, {}, &Value::Id);
    if (place != values.end() && place->Id == id) {
        if (std::exchange(place->Components, value) == value) {
            // Setting an equal value again keeps the version, but a first setting counts as a
            // change even when it matches the default.
            return;
        }
    } else {
        values.insert(place, {id, value});
    }
    NoteChange();
}

const Material::TextureSlot* Material::FindTexture(PropertyId id) const {
    const auto slot = std::ranges::find(textures, id, &TextureSlot::Id);
    return slot == textures.end() ? nullptr : &*slot;
}

// The effective queue goes in, so a queue set to the shader's own adds the same as one left unset.
// Each texture adds its change count beside its id, as the material's version does not move when a
// texture's contents do. Slots are added in their stored order, so the same slots touched in
// another order feed the fingerprint differently.
void Material::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(shader).Add(RenderQueue()).AddAll(std::span<const Value>(values));
    for (const TextureSlot& slot : textures) {
        const Texture* const texture = slot.Texture.Get();
        fingerprint.Add(slot.Id).Add(slot.Offset).Add(slot.Tiling);
        fingerprint.Add(texture ? texture->Id() : 0).Add(texture ? texture->Changes() : 0);
    }
}

void Material::SetTexture(PropertyId id, Ref<Texture> texture) {
    // SlotOf adds a missing slot, so even setting null on an unused id leaves a slot behind and
    // moves the version.
    if (TextureSlot& slot = SlotOf(id); slot.Texture != texture) {
        slot.Texture = std::move(texture);
        NoteChange();
    }
}

void Material::SetTextureOffset(PropertyId id, Vector2 offset) {
    if (std::exchange(SlotOf(id).Offset, offset) != offset) {
        NoteChange();
    }
}

void Material::SetTextureTiling(PropertyId id, Vector2 tiling) {
    if (std::exchange(SlotOf(id).Tiling, tiling) != tiling) {
        NoteChange();
    }
}

void Material::ClearTextures() {
    textures.clear();
    NoteChange();
}

void Material::CopyFrom(const Material& source) {
    shader = source.shader;
    renderQueue = source.renderQueue;
    values = source.values;
    textures = source.textures;
    // The name stays this material's own, and the kept facts are worked out afresh rather than
    // copied.
    NoteChange();
}

bool Material::ShowsTime() const {
    // A shader may name a property that governs whether time shows: at 0 the material counts as
    // still, and without such a property it always shows time.
    return shader && shader->ReadsTime && (!shader->TimeShownBy || GetFloat(*shader->TimeShownBy) != 0);
}

bool Material::SetsLike(const Material& other) const {
    // A property set to what it would be anyway draws like one never set, and the order of setting does not count.
    const auto agrees = [](const Material& some, const Material& rest) {
        return std::ranges::all_of(some.values,
                                   [&](const Value& value) { return rest.GetVector(value.Id) == value.Components; }) &&
               std::ranges::all_of(some.textures, [&](const TextureSlot& slot) {
                   const TextureSlot* const match = rest.FindTexture(slot.Id);
                   return match ? *match == slot : slot == TextureSlot{.Id = slot.Id, .Texture = nullptr};
               });
    };
    // Equal lists settle it quickly. Otherwise both directions are needed, since one alone would
    // miss what only the other material sets. A colour set to (1, 1, 1, 1) agrees with one never
    // set if the other's shader has no default for it. Shaders and queues are not compared here.
    return (values == other.values && textures == other.textures) || (agrees(*this, other) && agrees(other, *this));
}

Material::TextureSlot& Material::SlotOf(PropertyId id) {
    const auto slot = std::ranges::find(textures, id, &TextureSlot::Id);
    if (slot != textures.end()) {
        return *slot;
    }
    NoteChange(); // A slot set to nothing still draws like one never set, but it is there to compare.
    return textures.emplace_back(id);
}

} // namespace Quandrel::Engine
