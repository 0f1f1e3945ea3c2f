#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Models/ProgressFraction.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The caller's arguments, with a kind's own name or layout where the caller gave none.
ControlArgs WithDefaultName(ControlArgs args, std::string name);
ControlArgs WithDefaultLayout(ControlArgs args, const Layout& layout);

/// Fills a parent that is the safe area, and reaches on to the top and bottom of the display.
Layout EdgeToEdge();

/// A material of `scope`'s own, so that what is drawn with it fades apart from the rest of the screen.
Ref<QdMaterial> CreateFadableMaterial(const Ref<IScope>& scope, const Ref<QdTexture>& texture);

/// Draws the shapes of the texture in one colour.
Ref<QdMaterial> CreateSilhouetteMaterial(const Ref<IScope>& scope, const Ref<QdTexture>& texture, Engine::Color color);

/// The given material, else a fadable one of the texture. With neither it warns in the control's name and gives null.
Ref<QdMaterial> MaterialOrOwn(const Ref<IScope>& scope, const Ref<QdMaterial>& material, const Ref<QdTexture>& texture,
                              std::string_view controlName);

/// Gives the clip back, kept loaded for as long as `scope` lives.
Ref<QdAudioClip> Retained(Ref<QdAudioClip> clip, const Ref<IScope>& scope);

/// Swells and shrinks an icon that rewards are flying into, until `StopThrobbing`.
void StartThrobbing(const Ref<Control>& icon);
void StopThrobbing(const Ref<Control>& icon);

} // namespace Quandrel::Games::Vtx
