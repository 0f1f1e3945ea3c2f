#pragma once

#include "Assets/Plan.h"

namespace Quandrel::Assets {

/// Adds an Ogg Vorbis file for every clip of assets/Audio.
void PlanSounds(const Project& project, Plan& plan);

} // namespace Quandrel::Assets
