/*
 * Keeps the shared services in one file-wide variable, from `Initialise` until the scope's join
 * action empties it. The accessors dereference it without a check, so call them only between those
 * two moments.
 */
#include "Presentation/Bases/Catalogues.h"

#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Presentation/Style/FontLibrary.h"
#include "Quandrel.Games.Core.Engine/IO/Haptics.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

Catalogues::Services shared;

} // namespace

void Catalogues::Initialise(const Ref<IScope>& scope, Services services) {
    shared = std::move(services);
    // Assigning an empty value drops the references held here; a service lives on only where
    // something else holds it.
    scope->Join([] { shared = {}; });
}

AudioClipLibrary& Catalogues::AudioClipLibrary() {
    return *shared.AudioClipLibrary;
}

BackgroundAudioPlayer& Catalogues::BackgroundAudioPlayer() {
    return *shared.BackgroundAudioPlayer;
}

FontLibrary& Catalogues::FontLibrary() {
    return *shared.FontLibrary;
}

IHapticGenerator& Catalogues::HapticGenerator() {
    return *shared.HapticGenerator;
}

TextureLibrary& Catalogues::TextureLibrary() {
    return *shared.TextureLibrary;
}

} // namespace Quandrel::Games::Vtx
