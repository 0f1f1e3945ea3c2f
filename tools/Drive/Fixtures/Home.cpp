/*
 * Opens the home screen in states from quiet to crowded, and the free gift screen on top of it.
 * QuietHome builds a model from a saved profile, BusyHome overwrites much of that model, and
 * single fixtures change a few more fields before they open it. The fixture for earned tokens goes
 * its own way, with another profile and an opening task added to the builder.
 */
#include "Drive/Fixture.h"
#include "Presentation/Screens/FreeGift/FreeGiftModel.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Home/HomeView.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::Home;

HomeModel QuietHome(Stage& stage) {
    stage.LoadProfile("mid-game");
    HomeModel model = stage.BuildModel<HomeModelBuilder>();
    // Announcements that come with the built model are dropped, so none of them appear over the
    // home screen.
    model.Announcements.clear();
    return model;
}

/// Every panel and badge at once.
HomeModel BusyHome(Stage& stage, SkinEventId eventId, int eventItems) {
    HomeModel model = QuietHome(stage);
    model.BackgroundColors = VtxColors::GetBackgroundHoopColorFor_SkinEvent(eventId);
    model.DisplayAdBlockButton = true;
    model.FreeCoins.IsAvailable = true;
    model.Profile.RequiresAttention = true;
    model.SettingsRequiresAttention = true;
    model.ShopIcon.NewCount = 1;
    model.TandleIcon = {.NewCount = 1, .UgradesCount = 3};
    // The last value is true just when all 20 items are in: Halloween passes 20 and gets true,
    // Winter passes 17 and gets false.
    model.SkinEvent = {{{eventItems, 20}, InHours(100)}, eventId, eventItems == 20};
    model.StarLeague = {InHours(30), StarLeagueCompetitionUserState::Live};
    model.WelcomeParty.reset();
    model.WinStreak = {.Bonus = 50, .EndTime = InHours(5), .Meter = {4, 2, 4, 6}};
    return model;
}

const Fixture Quiet("Home", [](Stage& stage) { stage.Open(QuietHome(stage)); });
const Fixture Tennis("Home/Tennis", [](Stage& stage) { stage.Open(BusyHome(stage, SkinEventId::Tennis, 12)); });
const Fixture School("Home/School", [](Stage& stage) { stage.Open(BusyHome(stage, SkinEventId::School, 5)); });
const Fixture Halloween("Home/Halloween", [](Stage& stage) { stage.Open(BusyHome(stage, SkinEventId::Halloween, 20)); });
const Fixture Anniversary("Home/Anniversary", [](Stage& stage) { stage.Open(BusyHome(stage, SkinEventId::Anniversary, 0)); });

const Fixture Highlight("Home/Highlight", [](Stage& stage) {
    HomeModel model = QuietHome(stage);
    model.CharacterSpotlight.CharacterId = CharacterId::Nana;
    model.HighlightTandleButton = true;
    stage.Open(model);
});

const Fixture Winter("Home/Winter", [](Stage& stage) {
    HomeModel model = BusyHome(stage, SkinEventId::Winter, 17);
    // The indexes 0 and 1 need a profile that yields at least two challenges.
    model.CoachsChallenges.Challenges[0].Status = ChallengePanelModel::State::Done;
    model.CoachsChallenges.Challenges[1].Status = ChallengePanelModel::State::ReadyToCollect;
    model.PlayButton = {PlayButtonModel::TokensUnavailable{{200, 200}, 200, InHours(2.5)}};
    model.SeasonPass.IsVip = true;
    model.StarLeague.State = StarLeagueCompetitionUserState::PrizePending;
    model.TokenDoubler.PassEndTime = InHours(0.5);
    // WinStreak can be followed here because BusyHome has filled it in. The shield ends after 15
    // minutes, well before the streak's 5 hours.
    model.WinStreak->EndTime_Shield = InHours(0.25);
    stage.Open(model);
});

/// Back from a win that takes the last tokens and doublers, and completes a tier.
const Fixture TokensEarned("Home/TokensEarned", [](Stage& stage) {
    stage.LoadProfile("onboarded");
    // The numbers have to agree with each other. The 20 tokens taken are doubled by 20 doublers,
    // so the count rises by 40, from 200 to 240. Progress goes from 40 to 80, which passes the
    // tier length of 75 and leaves 5 in tier 4.
    const TokensModel tokens{
        .DoublersAvailable = {20, 0},
        .DoublersUsed = 20,
        .HasPendingSeasonRewards = {false, true},
        .SeasonRewardProgress = {.Old = {.Length = 75, .Progress = 40, .SeasonTierNumber = 3, .TokenCount = 200},
                                 .New = {.Length = 75, .Progress = 5, .SeasonTierNumber = 4, .TokenCount = 240}},
        .TokensAvailable = {20, 0},
        .TokensCount = {200, 240}};

    // Constructs the builder itself instead of calling BuildModel, since the opening task has to
    // be added before Build runs.
    HomeModel model = stage.Construct<HomeModelBuilder>()->AddOpeningTask_TokensEarned(tokens).Build();
    // Relies on the builder having set both the opening task and its model for the unavailable
    // play button.
    model.TokensEarnedOpeningTask->PlayButtonUnavailableModel->RefreshTime = InHours(3);
    stage.Open(model);
});

/// The gift of a first competition, which flies into the profile tray of the home screen below it.
const Fixture FreeGift("FreeGift", [](Stage& stage) {
    // The home screen has to be open first, because the gift's model needs the profile tray of the
    // live view inside it.
    const Ref<Screen> home = stage.Open(QuietHome(stage));
    const Ref<HomeView> view = home->GetComponentsInImmediateChildren<HomeView>().at(0);
    stage.Open(stage.BuildModel<Screens::FreeGift::FreeGiftModelBuilder>(view->ProfileTray()));
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
