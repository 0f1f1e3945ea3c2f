#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Screens::Shop {

// What the sections of the shop, and their cards, have in common.

/// What every section is created with.
struct SectionArgs {
    ControlArgs Control;
    Ref<QdMaterial> Material;
};

inline constexpr Engine::Vector2 PackCardSize{114, 165};

/// A sprite at an offset from its parent's top left corner.
Ref<Image> CreatePicture(const Ref<Control>& parent, const char* name, Engine::Vector2 offset, const Ref<QdMaterial>& material,
                         const Sprite& sprite);

void CreateSectionGradient(const Ref<Control>& section, const Ref<QdMaterial>& material, const Sprite& sprite);

/// Gives the halftone band, on which the text stands. The band and the text's emphasised parts take the accent.
Ref<Image> CreateSectionTitle(const Ref<Control>& section, const Ref<QdMaterial>& material, std::string_view textId,
                              Engine::Color accent, Engine::Color textColor = Engine::Color::White);

Ref<Label> CreateSectionSubtitle(const Ref<Control>& section, const Text& text, float x = 14, float width = 362);

void CreateCardTitle(const Ref<Control>& header, std::string_view textId, float width,
                     Engine::Color color = Engine::Color::White);

Ref<Image> CreateCardFooter(const Ref<Control>& card, const Ref<QdMaterial>& material);
void CreateGemPrice(const Ref<Control>& footer, const Ref<QdMaterial>& material, int price);

/// The card swells about its centre under the finger, and reports taps for as long as it lives.
void MakeCardTappable(const Ref<Control>& card, Action onTap);

/// A label that reads `amount` after a small yellow "x". With `sizedInCapitals` it is as wide as the text in capitals, for
/// what is placed from its end: its text is then shaped twice, in capitals as it is made and as it shows when it is drawn.
Ref<Label> CreateMultipleLabel(Label::CreateArgs args, const std::string& amount, bool sizedInCapitals = false);

} // namespace Quandrel::Games::Vtx::Screens::Shop
