#pragma once

#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_TabContent.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// The six challenges that last the whole season, in its colours.
class SeasonPass_Challenge_Season_TabContent final : public SeasonPass_Challenge_TabContent {
public:
    static Ref<SeasonPass_Challenge_Season_TabContent> Create(const SectionArgs& args,
                                                              const SeasonPassChallengesModel_Season& model);

private:
    void Build(const SectionArgs& args, const SeasonPassChallengesModel_Season& model);
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
