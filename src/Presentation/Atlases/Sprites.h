#pragma once

// What every atlas and every sprite interface is made of.
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
