/*
 * Makes the controls of the home screen out of the model, a part at a time over several frames,
 * and ties their taps to requests on the presenter. Controls that later calls reach are kept in
 * the view's fields, and the others are left to the control tree. The order of the parts counts:
 * they draw with a material made first, and the rewarders, made last, are handed the play button,
 * the season pass tray and the token-doubler panel, which must exist by then.
 */
#include "Presentation/Screens/Home/HomeView.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Backgrounds/BackgroundHoops.h"
#include "Presentation/Controls/Meters/LevelMeter.h"
#include "Presentation/Controls/Rewards/StandardCurrencyRewarder.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Controls/Trays/ProfileTray.h"
#include "Presentation/Controls/Trays/SeasonPassTray.h"
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/CharacterSpotlight.h"
#include "Presentation/Screens/Home/CoachsChallenges.h"
#include "Presentation/Screens/Home/FreeCoinsButton.h"
#include "Presentation/Screens/Home/HomeIconButton.h"
#include "Presentation/Screens/Home/HomePresenter.h"
#include "Presentation/Screens/Home/PlayButton.h"
#include "Presentation/Screens/Home/SkinEventBackground.h"
#include "Presentation/Screens/Home/SkinEventPanel.h"
#include "Presentation/Screens/Home/StarLeaguePanel.h"
#include "Presentation/Screens/Home/TokensEarnedOpeningTask.h"
#include "Presentation/Screens/Home/WelcomePartyPanel.h"
#include "Presentation/Screens/Home/WinStreakPanel.h"

#include <cstddef>

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

using Shop::ShopSection;

const Atlases::Home& Atlas = Atlases::Home::Instance;

} // namespace

Task<> HomeView::BuildOverFrames() {
    commonMat = CreateMaterial(TextureLibrary().Home(), ShaderStore::AlphaSelfIllum());
    // The challenges are shifted down by the bottom margin, so they reach up by that much less.
    // Were FullHeight 150 and the margin 20, this would be 130, the play area would start at 128
    // and the spotlight at 238.
    const float challengesHeight = CoachsChallenges::FullHeight - SafeAreaMarginBotScaled();

    // Each frame after the first also makes ready to draw what the one before made, as the first frame that shows the screen
    // would draw every one of its graphics anew: the challenges in the last frame, which makes little, as they take about as
    // long as a part to make, and the top row and the columns under the cover, with the glyphs.
    BuildBackground();
    co_await NextBuildFrame();
    // The result is the index at which the next call goes on, so that no child is made ready
    // twice.
    std::size_t made = PrepareChildrenToDraw(0);
    BuildSeasonPassTray();
    co_await NextBuildFrame();
    made = PrepareChildrenToDraw(made);
    // The play area starts 2 units below the top of the challenges, so that the two overlap
    // instead of just meeting.
    BuildPlayArea(challengesHeight - 2);
    co_await NextBuildFrame();
    const std::size_t challenges = PrepareChildrenToDraw(made);
    BuildChallenges();
    // Read between the two builds, as it splits this frame's children: the challenges lie before
    // this index and the spotlight from it on. If five children stood before and the challenges
    // add one, `challenges` is 5 and this is 6.
    const std::size_t spotlight = Owner().Children().size();
    BuildSpotlight(challengesHeight + 108);
    co_await NextBuildFrame();
    // Has to come before the top row is built, since the call has no end index and would take in
    // those controls too.
    PrepareChildrenToDraw(spotlight);
    BuildTopRow();
    BuildLeftColumn();
    BuildSettingsButton();
    BuildRightColumn();
    co_await NextBuildFrame();
    BuildRewarders();
    // Goes back for the range that was left out above, from the challenges up to but without the
    // spotlight.
    PrepareChildrenToDraw(challenges, spotlight);
}

void HomeView::OnTap(const Ref<Control>& control, Action request) {
    // The action is moved into the handler, which keeps it for later taps, so callers can pass a
    // temporary such as a lambda or a pair of presenter and method.
    control->Tapped().Add(this, [request = std::move(request)] { request(); });
}

void HomeView::BuildBackground() {
    BackgroundHoops::Create({.Control = {.Parent = this},
                             .CenterY = 0.47f,
                             .Color1 = model->BackgroundColors.First,
                             .Color2 = model->BackgroundColors.Second,
                             .Scope = this});

    // Any skin event in the model gets a background, even one whose id is None, whereas the panel
    // in the right column is left out for None.
    if (model->SkinEvent) {
        SkinEventBackground::CreateFor(model->SkinEvent->EventId, this, commonMat->MainTexture());
    }
}

void HomeView::BuildSeasonPassTray() {
    seasonPassTray =
        SeasonPassTray::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -105)},
                                .Material = commonMat,
                                .Sprites = &Atlas},
                               model->SeasonPass);
    OnTap(seasonPassTray, {presenter, &HomePresenter::SeasonPassRequested});
}

void HomeView::BuildPlayArea(float bottom) {
    const Ref<QdTexture> floor = TextureLibrary().Home_Play_Background();
    // The floor repeats at half its base width: on a screen 750 wide, a texture 100 wide gives 750
    // / 100 * 2 = 15 tiles of 50 each.
    const float tiles = DeviceScreen::Instance()->ScreenSizeScaled.x / floor->BaseSize().x * 2;
    // The floor can't share commonMat, as it has another texture and the tiling is set on the
    // material itself. It takes over the render queue of commonMat so that it is drawn in the same
    // queue as the controls around it.
    const auto playArea =
        Image::Create({.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, bottom, 0, 118), .Name = "playArea"},
                       .Material = CreateMaterial(floor, ShaderStore::SelfIllum())
                                       ->SetMainTextureTiling({tiles, 1})
                                       ->SetRenderQueue(commonMat->RenderQueue())});

    // Made even when it is not to be shown, only disabled, because the highlight and the task for
    // earned tokens use the panel without a check for null. As a child of the play area it is
    // placed from that area's top left corner.
    tokenDoublerPanel = TokenDoublerPanel::Create(
        {.Control = {.Parent = playArea, .Enabled = model->DisplayTokenDoublerPanel, .Layout = TopLeft().Offset(0, -20)},
         .Material = commonMat,
         .Sprites = &Atlas},
        model->TokenDoubler);
    OnTap(tokenDoublerPanel, {presenter, &HomePresenter::GetTokenDoublerRequested});

    playButton = PlayButton::Create(
        {.Control = {.Parent = playArea, .Layout = BottomCenter().Pivot_MiddleCenter().Offset(0, 60)}, .Material = commonMat},
        model->PlayButton);
    OnTap(playButton, {presenter, &HomePresenter::PlayRequested});
}

void HomeView::BuildChallenges() {
    coachsChallenges = CoachsChallenges::Create(
        {.Control = {.Parent = this, .Layout = BottomCenter().Offset(0, -SafeAreaMarginBotScaled())}, .Material = commonMat},
        model->CoachsChallenges);
    // A tap on a single challenge and one on the button for more lead to the same request, so the
    // presenter isn't told which it was.
    coachsChallenges->ChallengeTapped().Add(this, {presenter, &HomePresenter::ShowChallengesRequested});
    coachsChallenges->MoreTapped().Add(this, {presenter, &HomePresenter::ShowChallengesRequested});
}

void HomeView::BuildSpotlight(float bottom) {
    // The spotlight takes what is left between the play area and the top 160 units of the safe
    // area. With a body of 700 and a bottom of 238 it is 302 high, and the character in it at most
    // 292.
    const float height = DeviceScreen::Instance()->SafeArea.BodyScaled.height - bottom - 160;

    charSpotlight = CharacterSpotlight::Create({.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, bottom, 0, height)},
                                                .Material = commonMat,
                                                .MaxHeight = height - 10},
                                               model->CharacterSpotlight);
    OnTap(charSpotlight, {presenter, &HomePresenter::CharacterSelectorRequested});
}

void HomeView::BuildTopRow() {
    const auto levelMeter = LevelMeter::Create(
        {.Control = {.Parent = this, .Name = "LevelMeter"}, .Interactable = true, .Material = commonMat, .Sprites = &Atlas},
        model->LevelMeter);
    ScaleOnTap(levelMeter, {.Scale = 1.02f});
    OnTap(levelMeter, {presenter, &HomePresenter::RoadToGloryRequested});

    // The common part of the arguments for the three trays. It is const, so each For call has to
    // give its own variant and can't disturb the next.
    const CurrencyTray::CreateArgs tray{
        .Control = {.Parent = this}, .Interactable = true, .Material = commonMat, .Sprites = &Atlas};
    firmCcyTray = CurrencyTray::Create(tray.ForFirmCcy(), model->FirmCcy);
    softCcyTray = CurrencyTray::Create(tray.ForSoftCcy(), model->SoftCcy);
    hardCcyTray = CurrencyTray::Create(tray.ForHardCcy(), model->HardCcy);
    // A lambda here, as the request needs to know the section. Each currency opens the shop at the
    // place where it is sold.
    OnTap(firmCcyTray, [this] { presenter->ShopRequested(ShopSection::Credits); });
    OnTap(softCcyTray, [this] { presenter->ShopRequested(ShopSection::Coins); });
    OnTap(hardCcyTray, [this] { presenter->ShopRequested(ShopSection::Gems); });
}

void HomeView::BuildLeftColumn() {
    // The button is not kept in a field, so whether it shows is settled here for as long as this
    // view lives.
    if (model->DisplayAdBlockButton) {
        const auto adBlock = Image::Create(
            {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter().Offset(25, -121.5f), .Name = "adBlock"},
             .Interactable = true,
             .Material = commonMat,
             .Sprite = Atlas.Icon_AdBlock()});
        ScaleOnTap(adBlock, {.Scale = 1.07f});
        OnTap(adBlock, {presenter, &HomePresenter::GetAdBlockRequested});
    }

    profileTray = ProfileTray::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleLeft().Offset(0, -169)},
                                       .Material = commonMat,
                                       .ShowPencil = true,
                                       .Sprites = &Atlas},
                                      model->Profile);
    // The avatar reports taps through a signal of its own, which lets it lead to the avatar
    // selector while the tray itself leads to the profile.
    profileTray->AvatarTapped().Add(this, {presenter, &HomePresenter::AvatarSelectorRequested});
    OnTap(profileTray, {presenter, &HomePresenter::ProfileRequested});

    // This icon and the next are placed by their vertical middles: this one spans -194 to -284 and
    // the shop icon -293 to -371, which leaves 9 units between them. A change of either height has
    // to keep them apart.
    tandleButton = HomeIconButton::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleLeft().Offset(0, -239).Size(105, 90), .Name = "TandleIcon"},
         .IconOffset = {52.5f, 3},
         .IconSprite = Atlas.Icon_Tandle(),
         .Material = commonMat,
         .Text = Texts().Get("screens.home.button.tandle"),
         .TitleOffset = {44, 7}},
        model->TandleIcon);
    // Leads to the same place as a tap on the character in the spotlight.
    OnTap(tandleButton, {presenter, &HomePresenter::CharacterSelectorRequested});

    shopIconButton = HomeIconButton::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleLeft().Offset(0, -332).Size(78, 78), .Name = "ShopIcon"},
         .IconOffset = {42.5f, 5},
         .IconSprite = Atlas.Icon_Shop(),
         .Material = commonMat,
         .NewIconSprite = Atlas.Badge_New_Red(),
         .Text = Texts().Get("screens.home.button.shop"),
         .TitleOffset = {42, 7}},
        model->ShopIcon);
    OnTap(shopIconButton, [this] { presenter->ShopRequested(ShopSection::Top); });
}

void HomeView::BuildSettingsButton() {
    const auto button = Image::Create(
        {.Control = {.Parent = this, .Layout = TopRight().Pivot_MiddleRight().Offset(0, -56), .Name = "SettingsButton"},
         .Interactable = true,
         .Material = commonMat,
         .Sprite = Atlas.Button_Settings()});
    ScaleOnTap(button, {.Scale = 1.05f});
    OnTap(button, {presenter, &HomePresenter::SettingsRequested});

    if (model->SettingsRequiresAttention) {
        // As a child of the button, the dot is placed from the button's corner and follows along
        // when a tap scales the button.
        const auto dot = Image::Create({.Control = {.Parent = button,
                                                    .Layout = TopLeft().Pivot_MiddleCenter().Offset(3.5f, -4.5f),
                                                    .Name = "notification",
                                                    .ScaleF = 0.66f},
                                        .Material = commonMat,
                                        .Sprite = Atlas.Badge_Important()});
        dot->ScaleTo(0.5f, 0.55f, {.Looper = BackAndForth()});
    }
}

void HomeView::BuildRightColumn() {
    // Gives the arguments that the panels in this column share. The pivot is at the bottom, so y
    // is where a panel's foot stands, and the places are 86 units apart: -204, -290 and -376.
    const auto footAt = [this](float y) -> HomeControl::CreateArgs {
        return {.Control = {.Parent = this, .Layout = TopRight().Pivot_BottomRight().Offset(0, y)}, .Material = commonMat};
    };

    starLeaguePanel = StarLeaguePanel::Create(footAt(-204), model->StarLeague);
    OnTap(starLeaguePanel, {presenter, &HomePresenter::StarLeagueRequested});

    // Without a win streak the field stays null, and later updates test for that. The same goes
    // for the two panels below.
    if (model->WinStreak) {
        // The slot comes from the model, which knows what else is in the column: slot 2 puts the
        // foot at -290, and any other value one place lower at -376.
        winStreakPanel = WinStreakPanel::Create(footAt(model->Slots().WinStreak == 2 ? -290 : -376), *model->WinStreak);
        OnTap(winStreakPanel, [this] { presenter->WinStreakRequested(false); });
    }

    if (model->WelcomeParty) {
        welcomePartyPanel = WelcomePartyPanel::Create(footAt(-290), *model->WelcomeParty);
        OnTap(welcomePartyPanel, [this] { presenter->WelcomePartyRequested(); });
    }

    if (model->SkinEvent && model->SkinEvent->EventId != SkinEventId::None) {
        // Stands in the same place as the welcome party panel, so the two would cover each other
        // if the model held both.
        skinEventPanel = SkinEventPanel::Create(footAt(-290), *model->SkinEvent);
        OnTap(skinEventPanel, [this] { presenter->SkinEventRequested(); });
    }

    // Measured to the button's middle, unlike the panels above: -341 in slot 3 lies between the
    // feet at -290 and -376.
    const Layout freeCoinsPlace = TopRight().Pivot_MiddleRight().Offset(0, model->Slots().FreeCoins == 3 ? -341 : -506);
    // Made even while no free coins are available, only disabled, since the view's calls about the
    // ad use the button without a check for null.
    freeCoinsButton = FreeCoinsButton::Create(
        {.Control = {.Parent = this, .Enabled = model->FreeCoins.IsAvailable, .Layout = freeCoinsPlace}, .Material = commonMat},
        model->FreeCoins);
    OnTap(freeCoinsButton, {presenter, &HomePresenter::WatchAdForFreeCoinsRequested});
}

void HomeView::BuildRewarders() {
    ccyRewarder = StandardCurrencyRewarder::Create({.Control = {.Parent = this, .Enabled = false},
                                                    .Material = commonMat,
                                                    .Sprite = Atlas.Reward_Coin(),
                                                    .SpriteScaleF = 0.55f});

    // With no tokens earned the field stays null, which later tells the view that there is nothing
    // to play and saves the wait before it.
    if (model->TokensEarnedOpeningTask && model->TokensEarnedOpeningTask->NumTokensEarned() > 0) {
        tokensEarnedOpeningTask = TokensEarnedOpeningTask::Create({.Control = {.Parent = this, .Layout = FullScreen()},
                                                                   .Material = commonMat,
                                                                   .PlayButton = playButton,
                                                                   .SeasonPassTray = seasonPassTray,
                                                                   .TokenDoublerPanel = tokenDoublerPanel},
                                                                  *model->TokensEarnedOpeningTask);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Home
