#pragma once

#include "Presentation/Atlases/Interfaces/ISpeechBubbleSprites.h"
#include "Presentation/Controls/Messages/Callout.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// What the coach or a character says, in a bubble that grows out of the speaker's side.
class SpeechBubble final : public Callout {
public:
    enum class ConnectorSide { Left, Right };

    struct ConnectorArgs {
        bool Flip = false; ///< Upside down.
        ConnectorSide Side = ConnectorSide::Left;
    };

    struct TextArgs {
        Games::Text Value;
        HorizontalTextAlignment HorizontalAlignment = HorizontalTextAlignment::Left;
        FontStyleFlags Style = FontStyleFlags::Normal;
    };

    struct CreateArgs {
        ControlArgs Control;
        ConnectorArgs Connector;
        std::optional<float> MaxHeight;
        std::optional<float> MinHeight;
        const ISpeechBubbleSprites* Sprites = nullptr;
        TextArgs Text;
        Ref<QdTexture> Texture;
        Games::Text Title;
    };

    static Ref<SpeechBubble> Create(const CreateArgs& args);
    /// The title's and the text's labels as `Create` makes them, but for their place: for shaping their texts ahead.
    static std::vector<Label::CreateArgs> Labels(const CreateArgs& args);

    IPromise<> AnimateIn(float delay = 0);

    /// The bubble stays enabled.
    IPromise<> AnimateOut(float delay = 0);

private:
    static Content ContentOf(const CreateArgs& args);
    void Build(const CreateArgs& args);

    Pivot speakerPivot;
    Ref<QdAudioEmitter2D> sfxAnimateIn;
};

} // namespace Quandrel::Games::Vtx
