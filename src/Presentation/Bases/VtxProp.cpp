/*
 * Holds the libraries that all props share, and restarts a prop. The accessors dereference them
 * unchecked, so `Initialise` must come first and the scope must still be open.
 */
#include "Presentation/Bases/VtxProp.h"

#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Resources/ModelLibrary.h"
#include "Presentation/Resources/TextureLibrary.h"

namespace Quandrel::Games::Vtx {

namespace {

VtxProp::Libraries current;

} // namespace

void VtxProp::Initialise(const Ref<IScope>& scope, Libraries libraries) {
    current = std::move(libraries);
    scope->Join([] { current = {}; });
}

const AudioClipLibrary& VtxProp::Clips() {
    return *current.Clips;
}

const ModelLibrary& VtxProp::Models() {
    return *current.Models;
}

const TextureLibrary& VtxProp::Textures() {
    return *current.Textures;
}

void VtxProp::Restart() {
    // Clearing comes before `Enable`, so that nothing started by enabling is destroyed with the
    // old work.
    DestroyAllTweens();
    DestroyAllWaits();
    StopAllRoutines();
    Enable();
}

} // namespace Quandrel::Games::Vtx
