#pragma once

#include "Assets/Plan.h"

namespace Quandrel::Assets {

/// Asks every step of the build for its outputs. The project has to outlive the plan.
Plan PlanResources(const Project& project);

} // namespace Quandrel::Assets
