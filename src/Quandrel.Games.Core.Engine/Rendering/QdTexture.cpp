/*
 * Ties an engine texture to a count of its holds, so that the last release and a direct Dispose
 * both end in one unloading.
 */
#include "Quandrel.Games.Core.Engine/Rendering/QdTexture.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Strings.h"

#include <utility>

namespace Quandrel::Games {

QdTexture::QdTexture(Ref<Engine::Texture> wrapped, int scale)
    : texture(std::move(wrapped)),
      name(IsNullOrWhitespace(texture->Name()) ? "texture_name_not_provided" : texture->Name()),
      scale(scale),
      size(texture->Size()),
      refCounter(name, *this) {}

CompleteToken QdTexture::Retain(const Ref<IScope>& scope) {
    // A scope that has ended would never release the hold.
    if (!scope->IsDisposed()) {
        refCounter.Retain();
    }
    return scope->Join(Hold::Of<&QdTexture::Release>(*this));
}

void QdTexture::Dispose() {
    // The counter's Dispose calls back into this one; the emptied reference makes that second
    // entry return, so the unloading is logged once.
    if (!std::exchange(texture, nullptr)) {
        return;
    }

    const Ref<QdTexture> keptAlive(this);
    refCounter.Dispose();
    QdLog::GetForTag("Textures")->Info("Unloaded", [this] { return Args{Arg::String("name", name)}; });
}

} // namespace Quandrel::Games
