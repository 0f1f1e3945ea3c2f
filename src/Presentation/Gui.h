#pragma once

// What nearly every view and control is built from. For source files only.

#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Bases/HapticExtensions.h"
#include "Presentation/Bases/TweenExtensions.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Buttons/Button.h"
#include "Presentation/Controls/Buttons/ImageButton.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Presentation/Style/FontType.h"
#include "Presentation/Style/VtxColors.h"
#include "Presentation/Style/VtxLabelStyles.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter2D.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlTweenExtensions.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"
