#pragma once

#include "Quandrel.Games.Core.Engine/Props/Prop.h"

namespace Quandrel::Games::Vtx {

class AudioClipLibrary;
class ModelLibrary;
class TextureLibrary;

/// The base of the game's own props, which gives them its catalogues.
class VtxProp : public Prop {
public:
    struct Libraries {
        Ref<AudioClipLibrary> Clips;
        Ref<ModelLibrary> Models;
        Ref<TextureLibrary> Textures;
    };

    /// The libraries are kept until `scope` ends.
    static void Initialise(const Ref<IScope>& scope, Libraries libraries);

    static const AudioClipLibrary& Clips();
    static const ModelLibrary& Models();
    static const TextureLibrary& Textures();

    /// Shows the prop, with none of its earlier tweens, waits and routines left.
    void Restart();
};

} // namespace Quandrel::Games::Vtx
