#pragma once

#include "Presentation/Screens/MatchResults/MatchResultsModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::MatchResults {

/// How one player played: their share of perfect shots, their health and their errors.
Ref<Control> CreateStatsPanel(const ControlArgs& args, const Ref<QdMaterial>& material, const MatchResultsModel::Stats& stats,
                              bool hasAward);

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
