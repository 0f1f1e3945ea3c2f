#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

/// What the three kinds of marker on the road are made from.
struct LevelMarkerArgs {
    ControlArgs Control;
    int LevelNum = 0;
    Ref<QdMaterial> Material;
    Games::Sprite Sprite;
};

/// The dimmed number of a level that lies behind the player.
class CompletedLevel final : public Image {
public:
    static Ref<CompletedLevel> Create(const LevelMarkerArgs& args);
};

/// The number of the player's level.
class CurrentLevel final : public Image {
public:
    static Ref<CurrentLevel> Create(const LevelMarkerArgs& args);
};

/// The reward of a level still to be reached.
class FutureLevel final : public Image {
public:
    static Ref<FutureLevel> Create(const LevelMarkerArgs& args);

    /// Rocks the marker now and then, for as long as it lives.
    IPromise<> Wobble();
};

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
