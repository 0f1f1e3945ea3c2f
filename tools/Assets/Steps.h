#pragma once

#include "Assets/Plan.h"

namespace Quandrel::Assets {

/// Asks every step of the build for its outputs. The project has to outlive the plan.
Plan PlanResources(const Project& project);

/// Plans and carries out the build, unless the folder is whole and neither a source nor this program has been touched since the
/// last.
void UpdateResources(const Project& project, const Path& resources);

} // namespace Quandrel::Assets
