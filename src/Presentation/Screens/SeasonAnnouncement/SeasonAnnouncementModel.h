#pragma once

#include "Presentation/Style/VtxColors.h"

namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement {

/// The season that has just begun.
struct SeasonAnnouncementModel {
    int SeasonNum = 0;

    /// Of the wipes into and out of the announcement.
    Engine::Color WipeColor() const { return VtxColors::GetForSeasonAnnouncementHexagons(SeasonNum).First; }
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement
