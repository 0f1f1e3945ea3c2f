#pragma once

#include "Engine/Text/TextLayout.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Game/Hud/TextAhead.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <memory>
#include <vector>

namespace Quandrel::Games {
class Image;
class Image3Patch;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A strip with an icon, a title and a count such as "3/5", which fade as one. A subclass moves it.
class NotificationStrip : public VtxControl, public IFadableInstance {
public:
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    void UpdateProgress(int progress, int target);
    /// Shapes and lays out the count as `UpdateProgress` would show it, for a quiet frame before the one that shows it, and
    /// gives its layout.
    std::shared_ptr<const Engine::TextLayout> PrepareProgress(int progress, int target) const;
    /// The title and the count as `ShowTitle` and `UpdateProgress` would show them, for a quiet frame before the one that
    /// shows them.
    std::vector<TextAhead> TextsAhead(const Text& title, int progress, int target) const;

protected:
    /// What sets one kind of strip apart.
    struct Look {
        Image3PatchSprites BaseSprites;
        float ProgressLabelOffsetX = 0;
        float RestOffsetX = 0; ///< Of its left edge from the screen's.
        float TitleLabelOffsetX = 0;
        float Width = 0;
    };

    /// Seconds for which a passing strip can be read.
    static constexpr float HoldTime = 1.5f;

    /// The icon starts hidden.
    void BuildStrip(const Look& look, const Ref<QdTexture>& texture, const Sprite& iconSprite);

    /// Shows the title across its whole field.
    void ShowTitle(const Text& text);

    /// Shows the title narrowed to `titleWidth`, with the icon at `iconOffset` from its right end.
    void ShowTitle(const Text& text, float titleWidth, const Sprite& iconSprite, Engine::Vector2 iconOffset);

    Ref<Image3Patch> baseImage;
    Ref<Image> icon;

private:
    Ref<Label> progressLabel;
    Ref<Label> titleLabel;
};

} // namespace Quandrel::Games::Vtx
