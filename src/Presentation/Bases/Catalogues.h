#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"

namespace Quandrel::Games {
class IHapticGenerator;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class AudioClipLibrary;
class BackgroundAudioPlayer;
class FontLibrary;
class TextureLibrary;

/// What every view and control reaches without having it passed down. `VtxControl` and `VtxView` inherit the accessors.
class Catalogues {
public:
    struct Services {
        Ref<Vtx::AudioClipLibrary> AudioClipLibrary;
        Ref<Vtx::BackgroundAudioPlayer> BackgroundAudioPlayer;
        Ref<Vtx::FontLibrary> FontLibrary;
        Ref<IHapticGenerator> HapticGenerator;
        Ref<Vtx::TextureLibrary> TextureLibrary;
    };

    /// The services are kept until `scope` ends.
    static void Initialise(const Ref<IScope>& scope, Services services);

    static Vtx::AudioClipLibrary& AudioClipLibrary();
    static Vtx::BackgroundAudioPlayer& BackgroundAudioPlayer();
    static Vtx::FontLibrary& FontLibrary();
    static IHapticGenerator& HapticGenerator();
    static Vtx::TextureLibrary& TextureLibrary();
};

} // namespace Quandrel::Games::Vtx
