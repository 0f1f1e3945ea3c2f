#pragma once

#include "Presentation/Atlases/Interfaces/IInfoPanelSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games {
class Image9Patch;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A title over a bubble that is as high as its text. It pops in and out, and its layout gives its width.
class Callout : public VtxControl, public IFadableInstance {
public:
    /// A callout's title, but for its place; also for bubbles of the same look.
    static Label::CreateArgs TitleLabel(Games::Text title);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;
    Engine::Bounds Bounds() const override { return bounds; }

protected:
    struct Content {
        std::string BubbleName;
        Image9PatchSprites Sprites;
        Ref<QdTexture> Texture;
        Games::Text Title;
        float TitleY = 0;
        Label::CreateArgs Body; ///< Its place, width and greatest height are filled in.
        std::optional<float> MaxHeight;
        std::optional<float> MinHeight;
    };

    /// Gives the bubble.
    Ref<Image9Patch> BuildCallout(Content content);
    /// The title's and the text's labels as `BuildCallout` makes them, but for their place: for shaping their texts ahead.
    static std::vector<Label::CreateArgs> Labels(const Content& content);
    IPromise<> PopIn(float time, float delay, float apexScale);
    IPromise<> PopOut(float time, float delay);

private:
    float alpha = 1;
    Engine::Bounds bounds;
    Ref<QdMaterial> commonMat;
    Ref<Label> text;
    Ref<Label> title;
};

} // namespace Quandrel::Games::Vtx
