#pragma once

#include "Assets/Plan.h"

namespace Quandrel::Assets {

/// Fonts/ from assets/Fonts/Fonts.json: every font's file, and the distance fields of the glyphs that it is known to show. Those
/// are the common characters and the ones in the dictionaries of its "locales", or in all dictionaries when it names none, in
/// every form that a run of them can take.
void PlanFonts(const Project& project, Plan& plan);

} // namespace Quandrel::Assets
