#pragma once

#include "Assets/Plan.h"

namespace Quandrel::Assets {

/// The pages that come with the game: each language's words, a title line and then the body, set in the one frame of
/// Pages/Page.html and written to Pages/<locale>/<page>.html beside their style sheet.
void PlanPages(const Project& project, Plan& plan);

} // namespace Quandrel::Assets
