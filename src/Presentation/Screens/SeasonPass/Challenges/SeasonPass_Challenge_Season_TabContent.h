#pragma once

#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_TabContent.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

#include <memory>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// The six challenges that last the whole season, in its colours.
class SeasonPass_Challenge_Season_TabContent final : public SeasonPass_Challenge_TabContent {
public:
    /// The model is the view's, which stays as it is while the screen is open.
    static Ref<SeasonPass_Challenge_Season_TabContent> Create(const SectionArgs& args,
                                                              std::shared_ptr<const SeasonPassChallengesModel_Season> model);

private:
    /// A panel in each part, the first on the page's background, then the title.
    int PartCount() const override { return PanelCount + 1; }
    void BuildPart(int part) override;

    static constexpr int PanelCount = 6;

    std::shared_ptr<const SeasonPassChallengesModel_Season> model;
    Ref<Control> body;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
