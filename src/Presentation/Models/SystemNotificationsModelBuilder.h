/*
 * Maps each local notification to a fixed kind and passes it to one private Build, which finds the
 * texts. The methods differ only in that kind and in whether a season number goes along. Nothing
 * is cached, so each call reads the texts again.
 */
#pragma once

#include "Infrastructure/Configuration/SystemNotificationsModel.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

class UserProfileProvider;

/// Words the local notifications in the current language. A text that is missing throws.
class SystemNotificationsModelBuilder final : public Infrastructure::ISystemNotificationsModelBuilder {
public:
    using Model = Infrastructure::SystemNotificationsModel;

    SystemNotificationsModelBuilder(Ref<UserProfileProvider> profileProvider, Ref<ITextProvider> textProvider);

    Model BuildFor_ChurnRisk1() override { return Build("churnRisk1"); }
    Model BuildFor_ChurnRisk2() override { return Build("churnRisk2"); }
    Model BuildFor_ChurnRisk3() override { return Build("churnRisk3", SeasonNum()); }
    // Announces the season after the current one: during season 4 the body receives 5.
    Model BuildFor_NewSeason() override { return Build("newSeason", SeasonNum() + 1); }
    Model BuildFor_Season2Start() override { return Build("season2Start"); }
    Model BuildFor_SeasonEndWarning() override { return Build("seasonEndWarning", SeasonNum()); }
    // The kind is not spelled like the method, and it is the kind that the text ids are made from.
    Model BuildFor_StarLeagueCompetitionEnd() override { return Build("competitionEnded"); }
    Model BuildFor_TokenPoolReset() override { return Build("tokenPoolReset"); }

private:
    // A kind is part of two text ids, so renaming one means renaming both texts.
    Model Build(const std::string& kind, std::optional<int> seasonNum = {}) const;
    int SeasonNum() const;

    Ref<UserProfileProvider> profileProvider;
    Ref<ITextProvider> textProvider;
};

} // namespace Quandrel::Games::Vtx
