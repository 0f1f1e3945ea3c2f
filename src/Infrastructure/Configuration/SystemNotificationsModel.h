/*
 * Gives the title and body of a local notification a type of their own, and an interface with a
 * separate method for each occasion that yields one filled in.
 */
#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// What one local notification says.
struct SystemNotificationsModel {
    std::string Title;
    std::string Body;
};

/// Words each kind of local notification in the player's language.
class ISystemNotificationsModelBuilder : public virtual Object {
public:
    // Pure like the rest, so a builder that leaves one out cannot be instantiated; a kind added
    // here must be written in each builder.
    virtual SystemNotificationsModel BuildFor_ChurnRisk1() = 0;
    virtual SystemNotificationsModel BuildFor_ChurnRisk2() = 0;
    virtual SystemNotificationsModel BuildFor_ChurnRisk3() = 0;
    virtual SystemNotificationsModel BuildFor_NewSeason() = 0;
    virtual SystemNotificationsModel BuildFor_Season2Start() = 0;
    virtual SystemNotificationsModel BuildFor_SeasonEndWarning() = 0;
    virtual SystemNotificationsModel BuildFor_StarLeagueCompetitionEnd() = 0;
    virtual SystemNotificationsModel BuildFor_TokenPoolReset() = 0;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
