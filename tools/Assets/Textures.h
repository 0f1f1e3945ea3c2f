#pragma once

#include "Assets/Plan.h"

namespace Quandrel::Assets {

/// A PNG file for every atlas and whole texture of the manifests.
void PlanTextures(const Project& project, Plan& plan);

} // namespace Quandrel::Assets
