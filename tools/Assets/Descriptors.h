#pragma once

#include "Assets/Manifests.h"

namespace Quandrel::Assets {

/// Writes Presentation/Atlases/<Name>.h and .cpp below the folder for every <Name>.atlas.
/// The header holds names only, so new sizes recompile one small source and nothing that uses it.
void WriteDescriptors(const Manifests& manifests, const Path& folder);

} // namespace Quandrel::Assets
