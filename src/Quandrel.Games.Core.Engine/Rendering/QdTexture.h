#pragma once

#include "Engine/Graphics/Texture.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Games.Core.Engine/Rendering/ReferenceCounter.h"

#include <string>

namespace Quandrel::Games {

/// An engine texture that its users hold in their scopes; it is unloaded when the last hold ends.
class QdTexture final : public virtual IDisposable {
public:
    /// `scale`: the texture's pixels to a base unit.
    QdTexture(Ref<Engine::Texture> texture, int scale);

    const std::string& Name() const { return name; }
    int Scale() const { return scale; }
    /// In pixels.
    Engine::Vector2 Size() const { return size; }
    /// In the units that sprites are given in.
    Engine::Vector2 BaseSize() const { return size / static_cast<float>(scale); }
    /// Null once disposed.
    const Ref<Engine::Texture>& Texture() const { return texture; }

    /// Holds the texture until `scope` ends. Completing the token cancels that release; it does not release.
    CompleteToken Retain(const Ref<IScope>& scope);
    void Release() { refCounter.Release(); }

    void Dispose() override;
    bool IsDisposed() const { return refCounter.IsResourceDisposed(); }

private:
    Ref<Engine::Texture> texture;
    std::string name;
    int scale;
    Engine::Vector2 size;
    ReferenceCounter refCounter;
};

// Wherever its pixels came from, an engine texture leaves with its last reference, so one class serves for both.
using EngineResourceTexture = QdTexture;
using ExternalTexture = QdTexture;

} // namespace Quandrel::Games
