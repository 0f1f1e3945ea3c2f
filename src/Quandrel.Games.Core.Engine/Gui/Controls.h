#pragma once

// The controls that nearly every view is made of. Scroll views and the text field have headers of their own.

#include "Quandrel.Games.Core.Engine/Gui/Controls/Circle.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlTweenExtensions.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/EmptyControls.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image3Patch.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image9Patch.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ImagePillarbox.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Panel.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"
