/*
 * Runs the larger controls through simulated frames and checks their texts, sizes, events and
 * lifetimes at chosen moments of their animations. A typical test creates a control under the
 * fixture's view, triggers it by a tap or a method, advances time and then looks its parts up by
 * name. Promises show whether an animation has ended, and references kept across a change show
 * whether a part was reused, replaced or disposed of. Because parts are found by name, tests that
 * build several controls in turn often dispose of one before making the next.
 */
#include "Application/StarLeague/StarLeagueRecords.h"
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Atlases/CharacterUpgraded.h"
#include "Presentation/Atlases/Home.h"
#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Atlases/Matchmaking.h"
#include "Presentation/Atlases/Shop.h"
#include "Presentation/Atlases/StarLeaguePrizeReveal.h"
#include "Presentation/Atlases/WinStreak.h"
#include "Presentation/Bases/PresentationExceptions.h"
#include "Presentation/Controls/Badges/AvatarBadge.h"
#include "Presentation/Controls/Badges/BadgesHorizonalLayout.h"
#include "Presentation/Controls/Badges/RarityBadge.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/Cards/CharacterCard.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/Confetti.h"
#include "Presentation/Controls/Effects/Sparkle.h"
#include "Presentation/Controls/Effects/Stars.h"
#include "Presentation/Controls/Messages/InfoPanel.h"
#include "Presentation/Controls/Messages/ScreenNotification.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Controls/Meters/LevelMeter.h"
#include "Presentation/Controls/Meters/PowerMeter.h"
#include "Presentation/Controls/Meters/RankMeter.h"
#include "Presentation/Controls/Meters/WinStreakMeter.h"
#include "Presentation/Controls/Panels/ChallengePanel.h"
#include "Presentation/Controls/Rewards/CurrencyReveal.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Controls/Rewards/StandardCurrencyRewarder.h"
#include "Presentation/Controls/Rewards/TokenFlocker.h"
#include "Presentation/Controls/Timers/Countdowns.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Screens/Shop/CarouselStops.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarBadgeReveal.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeagueChestOpen.h"
#include "Presentation/Screens/WinStreak/WinStreakTimer.h"
#include "Presentation/Support/FrameTest.h"
#include "Presentation/Texts/T.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using testing::ElementsAre;

class ControlLibrary : public FrameTest {
protected:
    // Looks the label up anew at each call, so it also reads a label that a redraw has replaced.
    // The label must exist, as the result of the search is dereferenced at once.
    std::string TextOf(std::string_view name) const { return Find<Label>(name)->Text(); }
    /// The quads, of four corners each, of the cloud's one mesh.
    static std::size_t StarsDrawnBy(const Stars& cloud) { return cloud.Owner().GraphicAt(0).CurrentMesh().Vertices.size() / 4; }
    CurrencyTray::CreateArgs CoinTray() const {
        return CurrencyTray::CreateArgs{.Control = {.Parent = view}, .Material = material, .Sprites = &home}.ForSoftCcy();
    }

    const Atlases::Home& home = Atlases::Home::Instance;
    const Atlases::MatchResults& results = Atlases::MatchResults::Instance;
    // Has to stay declared before the material: members are initialised in the order of
    // declaration, and the material is made from this texture.
    Ref<QdTexture> texture = Catalogues::TextureLibrary().Home();
    Ref<QdMaterial> material = CreateFadableMaterial(view, texture);
    ControlArgs corner{.Parent = view, .Layout = TopLeft()};
};

TEST_F(ControlLibrary, AFooterIgnoresTapsWhileItSlides) {
    int requests = 0;
    const auto right =
        NavFooterRight::Create({.Control = {.Parent = view, .Enabled = false}, .Material = material, .Sprites = &results});
    right->NextRequested().Add(view, [&] { ++requests; });
    right->AnimateIn();
    // The slide is still under way after 0.2 seconds, so the tap is dropped; after 0.4 seconds the
    // same tap is taken. Dropped means lost, not queued, as the count reaches only 1 and not 2.
    RunFor(0.2f);
    Tap(Find("next"));
    EXPECT_EQ(requests, 0);
    RunFor(0.2f);
    Tap(Find("next"));
    EXPECT_EQ(requests, 1);

    const auto left =
        NavFooterLeft::Create({.Control = {.Parent = view}, .LeftSprites = &Atlases::Shop::Instance, .Material = material});
    // Both footers add to the same counter, which stands at 1 here. The left one is created
    // enabled and takes its first tap without any slide, giving 2; the tap one frame into
    // AnimateOut must leave it there.
    left->BackRequested().Add(view, [&] { ++requests; });
    Tap(Find("back"));
    left->AnimateOut();
    Step();
    Tap(Find("back"));
    RunFor(0.4f);
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(left->Enabled());
}

TEST_F(ControlLibrary, ACalloutGrowsWithItsTextBetweenItsLimits) {
    // Makes a new panel for each text and reads its height without running a frame, so the size
    // has to be settled by the time Create returns. One word is held up to the minimum of 50, one
    // sentence fits between the limits, and five are held down to 120.
    const auto heightFor = [&](const std::string& text) {
        return InfoPanel::Create({.Control = At(0, 0, 140, 0),
                                  .MaxHeight = 120,
                                  .MinHeight = 50,
                                  .Sprites = &Atlases::CharacterInspector::Instance,
                                  .Text = text,
                                  .Texture = texture})
            ->Height();
    };
    const std::string sentence = "More spin makes the ball harder to return. ";

    EXPECT_EQ(heightFor("Spin"), 50);
    EXPECT_THAT(heightFor(sentence), testing::AllOf(testing::Gt(50), testing::Lt(120)));
    EXPECT_EQ(heightFor(sentence + sentence + sentence + sentence + sentence), 120);
}

TEST_F(ControlLibrary, ACalloutShowsTheTextsThatItsLabelsShapeAhead) {
    // The same arguments go to Labels and to Create. Shaping ahead only pays if both derive the
    // same text and settings from them, so a change to how a callout builds its labels has to
    // reach both.
    const InfoPanel::CreateArgs panel{.Control = At(0, 0, 140, 0),
                                      .Sprites = &Atlases::CharacterInspector::Instance,
                                      .Text = "More spin makes the ball harder to return.",
                                      .Texture = texture,
                                      .Title = "Topspin"};
    const SpeechBubble::CreateArgs bubble{
        .Control = At(0, 0, 170, 0),
        .Sprites = &Atlases::Matchmaking::Instance,
        .Text = {.Value = "Pick a name that your rivals will remember.", .Style = FontStyleFlags::Bold},
        .Texture = texture,
        .Title = "Coach"};
    struct Case {
        std::string Kind;
        std::vector<Label::CreateArgs> Labels;
        std::function<Ref<Control>()> Create;
    };
    const Case cases[] = {
        {"info panel", InfoPanel::Labels(panel), [&] { return InfoPanel::Create(panel); }},
        {"speech bubble", SpeechBubble::Labels(bubble), [&] { return SpeechBubble::Create(bubble); }},
    };
    for (const auto& [kind, labels, create] : cases) {
        // Keeps the shaped texts alive until the comparison. Comparing shared pointers compares
        // addresses, so the check passes only if the callout's texts resolve to the very objects
        // shaped beforehand, not to equal ones shaped again.
        std::vector<std::shared_ptr<const Engine::ShapedText>> ahead;
        for (const Label::CreateArgs& label : labels) {
            ahead.push_back(Label::PrepareText(label).Glyphs);
        }
        const Ref<Control> callout = create();

        std::vector<std::shared_ptr<const Engine::ShapedText>> shown;
        // The order matters, as the two vectors are compared element by element: Labels has to
        // give the title before the text.
        for (const char* name : {"title", "text"}) {
            const Engine::TextGraphic& text = *Find<Label>(name)->TextComponent();
            shown.push_back(Engine::RecentTexts::Shape(text.Text(), text.Settings()));
        }
        EXPECT_EQ(shown, ahead) << kind;
        // Both callouts name their labels title and text, so the first has to be gone before the
        // second is looked up by those names.
        callout->Dispose();
        Step();
    }
}

TEST_F(ControlLibrary, AShortTimerBoundToALaterEndShowsIt) {
    const auto timer =
        TimerShort::Create({.Control = corner, .Material = material, .Sprites = &home}, [] { return TimeSpan::FromHours(5); });
    EXPECT_EQ(TextOf("timer"), Control::Texts().FormatTime_Hours(5).ToString());

    // Bind replaces the source of the remaining time, and the label follows at the next frame. The
    // new span is in days and the old one in hours, so the timer also has to change its format,
    // not just its number.
    timer->Bind([] { return TimeSpan::FromDays(6); });
    Step();
    EXPECT_EQ(TextOf("timer"), Control::Texts().FormatTime_Days(6).ToString());
}

TEST_F(ControlLibrary, AWinStreakTimerRunsDownToTheLastChance) {
    const std::string lastChance = Control::Texts().Get("general.timer.expired.lastChance").ToString();
    Screens::WinStreak::WinStreakTimer::Create(
        {.Control = corner, .Material = material, .Sprites = &Atlases::WinStreak::Instance}, {UtcClock::Now().AddMinutes(5)});
    EXPECT_NE(TextOf("label"), lastChance);

    // The end lies 5 minutes ahead, so advancing the clock by 6 passes it by one minute. The label
    // changes only when a frame is run afterwards.
    clock.Advance(TimeSpan::FromMinutes(6));
    Step();
    EXPECT_EQ(TextOf("label"), lastChance);
}

TEST_F(ControlLibrary, ACountdownEndsOnZeroAndSaysSoOnceUntilResumed) {
    // Captured by reference, so the test moves the countdown by changing this variable. 3907
    // seconds are 65 minutes and 7 seconds, shown as 65:07: minutes go on past 59 instead of
    // turning into hours.
    TimeSpan left = TimeSpan::FromSeconds(3907);
    int expiries = 0;
    const auto countdown =
        CountdownSmall::Create({.Control = corner, .Material = material, .Sprites = &home}, [&] { return left; });
    countdown->Expired().Add(view, [&] { ++expiries; });
    EXPECT_EQ(TextOf("label"), "65:07");

    // A time already past its end is shown as 00:00, not as a negative one. The countdown stays
    // expired for five frames but reports it once; Resume arms it again, and as the time is still
    // negative a second report follows.
    left = TimeSpan::FromSeconds(-3);
    Step(5);
    EXPECT_EQ(TextOf("label"), "00:00");
    EXPECT_EQ(expiries, 1);

    countdown->Resume();
    Step(5);
    EXPECT_EQ(expiries, 2);
}

TEST_F(ControlLibrary, CarouselStopsPutUpWithHavingNone) {
    const auto row = Screens::Shop::CarouselStops::Create(
        {.Control = corner, .Count = 0, .Material = material, .Sprites = &Atlases::Shop::Instance});
    // With no stops there is nothing to select, and the call has to pass without effect. The same
    // holds for index 9 after the rebuild, when the stops run from stop_00 to stop_02.
    row->SetSelectedIndex(2);
    EXPECT_FALSE(Find("stop_00"));

    row->Rebuild(3);
    row->SetSelectedIndex(9);
    EXPECT_EQ(Find("stop_02")->AnchoredPosX(), 40);
}

TEST_F(ControlLibrary, ConfettiReportsEveryLandingAndThenResolves) {
    std::vector<float> progress;
    // Two slots in two waves make four landings, so each one adds a quarter to the reported
    // progress. None has landed after 1.9 seconds; after 3.3 seconds all four have, and the
    // promise is resolved.
    const auto confetti = Confetti::Create(
        {.Control = corner, .Material = material, .NumSlots = 2, .NumWaves = 2, .Sprites = &Atlases::Leaderboards::Instance});
    const auto shower = confetti->Animate(0.5f, [&](float landed) { progress.push_back(landed); });
    RunFor(1.9f);
    EXPECT_TRUE(progress.empty());

    RunFor(1.4f);
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));
    EXPECT_FALSE(shower.IsPending());
}

TEST_F(ControlLibrary, ANotificationRestsAtTheScreensEdgeWhereverItsParentIs) {
    // The parent is moved 40 to the right on purpose. The resting place is read in screen space,
    // so a strip placed relative to its parent would miss -96.
    const auto strip = ScreenNotification::Create(true, -50, ControlContainer::Create(At(40, 0, 300, 100)), home, texture);
    const auto shown = strip->Show({.Progress = 5, .Target = 5, .Text = "Done"});
    RunFor(1);
    EXPECT_NEAR(strip->ScreenPos().x, -96, 0.01f);
    EXPECT_EQ(TextOf("progress"), "5/5");

    // Nothing asks the strip to leave: 2.6 seconds after Show it has gone by itself, resolved its
    // promise and disabled itself.
    RunFor(1.6f);
    EXPECT_FALSE(shown.IsPending());
    EXPECT_FALSE(strip->Enabled());
}

TEST_F(ControlLibrary, AChallengeCountedPastItsTargetShowsItJustComplete) {
    // Two boosts answered in one match count twice towards a target of one.
    ChallengePanel::Create({.Control = corner, .Material = material, .Sprites = &home},
                           {.Id = "counter_boost_with_boost",
                            .Progress = 2,
                            .Status = ChallengePanelModel::State::ReadyToCollect,
                            .Target = 1,
                            .TitleT9NId = "meta.challenges.titles.counter_boost_with_boost.singular",
                            .Tokens = 40});
    EXPECT_EQ(TextOf("progress"), "1/1");
}

TEST_F(ControlLibrary, ARevealCountsItsTrayUpAndGoesOnAtTheFirstTouchAfterwards) {
    int completions = 0;
    const auto reveal = CurrencyReveal::Create(
        {.Control = {.Parent = view}, .CommonMat = material, .Sprites = &Atlases::StarLeaguePrizeReveal::Instance},
        {.InitialSoftCcy = 1000, .Reward = SoftCcy(37)});
    reveal->Complete().Add(view, [&] { ++completions; });
    reveal->Animate();
    // A touch while the reveal is still running must neither complete it nor be remembered for
    // later.
    TapOutside();
    EXPECT_EQ(completions, 0);

    const auto tray = Find<CurrencyTray>("softCurrencyTray");
    // Starts with the value shown before counting and adds an entry only when a frame changes it,
    // so the list holds the steps without repeats. The reward of 37 is counted in ten steps of
    // 3.7: 1003.7 shows as 1004, 1007.4 as 1007, and the fifth, 1018.5, as 1018. The last lands
    // exactly on 1037.
    std::vector<int> shown{tray->Value()};
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        if (tray->Value() != shown.back()) {
            shown.push_back(tray->Value());
        }
    }
    EXPECT_THAT(shown, ElementsAre(1000, 1004, 1007, 1011, 1015, 1018, 1022, 1026, 1030, 1033, 1037));

    // Counting is over, so the first of these touches completes the reveal; the second must not
    // complete it again.
    TapOutside();
    TapOutside();
    EXPECT_EQ(completions, 1);
}

TEST_F(ControlLibrary, TheRewarderEndsOnTheNewBalanceWithEverythingBackInPlace) {
    struct Source final : VtxControl, ICurrencySource {
        Vector2 GetPosInSpaceOf(const Engine::Transform& target) const override { return GetPositionInSpaceOf(target); }
        void Pulse() override {}
        void StopPulsing() override {}
    };
    const auto source = Control::Create<Source>(corner);
    const auto tray = CurrencyTray::Create(CoinTray(), 0);
    // A further sibling after the source and the tray. Putting them back under the right parent
    // but at the end of its children would give other indices, which the comparison of places
    // would catch.
    ControlContainer::Create(corner);
    const auto rewarder = StandardCurrencyRewarder::Create({.Control = {.Parent = view, .Enabled = false}, .Material = material});
    // Parent and sibling index together describe where a control stands, for the source as well as
    // for the tray.
    const auto places = [&] {
        return std::tuple(source->Owner().Parent(), source->SiblingIndex(), tray->Owner().Parent(), tray->SiblingIndex());
    };
    const auto before = places();

    // Covers a payout without any flying icon and one with many. The balances, 777 and 827,
    // differ, so the second round cannot pass on the value left by the first.
    for (const int icons : {0, 50}) {
        const auto rewarded =
            rewarder->Animate({.Tray = tray, .Source = source, .Balance = {10, 777 + icons}, .TargetNum = icons});
        // While it animates, the rewarder takes the tray in as its own child, and it does so
        // before the first frame. The places compared below show that the loan is undone at the
        // end.
        EXPECT_EQ(tray->Owner().Parent(), &rewarder->Owner());
        RunFor(6);
        EXPECT_FALSE(rewarded.IsPending());
        EXPECT_EQ(tray->Value(), 777 + icons);
        EXPECT_EQ(places(), before);
        EXPECT_FALSE(rewarder->Enabled());
    }
}

TEST_F(ControlLibrary, AFlockersImagesMadeAsTheyFirstFlyStandAndLookAsThoughMadeWithIt) {
    const Sprite first = home.Button_Settings();
    const Sprite shown = home.Badge_New();
    const auto flocker = Flocker::Create({.Control = {.Parent = view, .Enabled = false, .Layout = Fill()},
                                          .AudioClip = Catalogues::AudioClipLibrary().Common_Flock_Currency(),
                                          .Material = material,
                                          .NumImages = 3,
                                          .Sprite = first});
    // Added before any image exists. Images made later still have to come before it among the
    // children, as they would if the flocker had made them in its own creation.
    Label::Create({.Control = {.Parent = flocker, .Name = "label"}, .Text = "+"});
    // No image has been made yet, so the flocker has to remember this sprite and apply it when it
    // makes them. The size still has to be that of an image created with the first sprite, which
    // is why the model below is built in the same two steps.
    flocker->SetSprite(shown);
    // An image as the flocker would have made it with itself, and then shown the other sprite.
    const auto made = Image::Create({.Control = {.Parent = view, .Enabled = false, .Layout = TopCenter().Pivot_MiddleCenter()},
                                     .Material = material,
                                     .Sprite = first});
    made->SetSprite(shown);
    // Views the vertices as a flat run of floats, so that positions, colours and other fields are
    // compared exactly and without naming them. This relies on a vertex being made up of floats
    // alone; a field of another type would be read wrongly.
    const auto meshOf = [](const Control& image) {
        const std::vector<Engine::Vertex>& vertices = image.Owner().GetComponent<QdGraphic>()->CurrentMesh().Vertices;
        const auto* const first = reinterpret_cast<const float*>(vertices.data());
        return std::vector<float>(first, first + vertices.size() * sizeof(Engine::Vertex) / sizeof(float));
    };
    const auto children = [&] {
        std::vector<std::string> names;
        for (const auto& child : flocker->Owner().Children()) {
            names.push_back(child->Name());
        }
        return names;
    };

    EXPECT_THAT(children(), ElementsAre("label"));
    // Asked for 50, the flocker still has only three images. The third leaves after two waits and
    // then travels, which gives the total of two wait times and one travel time.
    EXPECT_EQ(flocker->FlockTime({.TargetNum = 50}), FlockFlight{}.WaitTime * 2 + FlockFlight{}.TravelTime);
    // The first flight needs two of the three images and the second asks for more than there are.
    // Afterwards there must be exactly three, so later flights reuse images and the number asked
    // for is capped.
    for (const int flown : {2, 50}) {
        const auto flight = flocker->Animate({.TargetNum = flown, .PlayAudio = false});
        RunFor(2);
        EXPECT_FALSE(flight.IsPending());
    }
    EXPECT_THAT(children(), ElementsAre("image", "image", "image", "label"));
    for (const auto& child : flocker->Owner().Children()) {
        if (const auto image = child->GetComponent<Image>()) {
            EXPECT_EQ(image->SizeDelta(), made->SizeDelta());
            EXPECT_EQ(meshOf(*image), meshOf(*made));
            EXPECT_FALSE(image->Enabled());
        }
    }

    // The token flocker follows the same rule of order, images before the label, but numbers its
    // images by name.
    const auto tokens = TokenFlocker::Create(
        {.Control = {.Parent = view, .Enabled = false, .Layout = Fill()}, .Material = material, .NumImages = 2, .Sprite = first});
    Label::Create({.Control = {.Parent = tokens, .Name = "label"}, .Text = "+"});
    const auto flight = tokens->Animate({0, 0}, {100, 100});
    RunFor(2);
    EXPECT_FALSE(flight.IsPending());
    std::vector<std::string> names;
    for (const auto& child : tokens->Owner().Children()) {
        names.push_back(child->Name());
    }
    EXPECT_THAT(names, ElementsAre("image00", "image01", "label"));
}

TEST_F(ControlLibrary, StarsAreMadeAsTheyFirstRiseWhileTheirTextureIsHeldFromTheStart) {
    const Ref<QdTexture> starTexture = Catalogues::TextureLibrary().PowerPackOpening();
    // Its material is a passing user of the texture. Once the lender is disposed of, only the
    // clouds can keep the texture from being disposed of, although neither has drawn a star yet.
    const auto lender = ControlContainer::Create({.Parent = view});
    CreateFadableMaterial(lender, starTexture);
    const auto rising = Stars::Create({.Control = {.Parent = view}, .Sprite = home.Star(), .Texture = starTexture});
    const auto leaving = Stars::Create({.Control = {.Parent = view}, .Sprite = home.Star(), .Texture = starTexture});
    EXPECT_EQ(StarsDrawnBy(*rising), 0);

    // The clouds keep the texture that no star of theirs is drawn with yet.
    lender->Dispose();
    EXPECT_FALSE(starTexture->IsDisposed());

    rising->Animate(100);
    // This cloud never rose, so its stars have to be made for the fade itself. Skipping an empty
    // cloud would resolve the promise too early, and callers would see it end sooner than a full
    // one.
    const IPromise<> gone = leaving->AnimateOut();
    RunFor(0.2f);
    EXPECT_TRUE(gone.IsPending()); // Fading as long as stars that were made with the cloud.
    RunFor(0.2f);
    EXPECT_FALSE(gone.IsPending());
    // Both ways of starting lead to the full 22 stars. They are quads in the cloud's own mesh, so
    // it has no child objects.
    for (const Stars* cloud : {rising.Get(), leaving.Get()}) {
        EXPECT_EQ(StarsDrawnBy(*cloud), 22);
        EXPECT_TRUE(cloud->Owner().Children().empty());
    }

    // The texture goes with its last user, even though the test still holds a reference to it.
    rising->Dispose();
    leaving->Dispose();
    EXPECT_TRUE(starTexture->IsDisposed());
}

TEST_F(ControlLibrary, StarsMadeAFewAtATimeAreMadeWholeByTheirFirstRise) {
    const auto cloud = Stars::Create(
        {.Control = {.Parent = view}, .Sprite = home.Star(), .Texture = Catalogues::TextureLibrary().PowerPackOpening()});

    // False means that stars are still to be made: two calls give 12 of 22. Animate makes the
    // remaining 10 at once, without a frame in between, and from then on MakeStars answers true
    // and adds nothing.
    EXPECT_FALSE(cloud->MakeStars(6));
    EXPECT_FALSE(cloud->MakeStars(6));
    EXPECT_EQ(StarsDrawnBy(*cloud), 12);
    cloud->Animate(100);
    EXPECT_EQ(StarsDrawnBy(*cloud), 22);
    EXPECT_TRUE(cloud->MakeStars(6));
    EXPECT_EQ(StarsDrawnBy(*cloud), 22);
    cloud->Dispose();
}

TEST_F(ControlLibrary, ALevelUpWaitsForItsRewardAndCarriesTheRestOver) {
    const auto meter = LevelMeter::Create({.Control = corner, .Material = material, .Sprites = &results},
                                          {.Level = 4, .Max = 10, .NextLevelReward = LevelReward::Ccy_Soft, .Progress = 7});
    // Left unresolved at first, to hold the level-up at the point where it waits for the reward.
    const Promise<> reward;
    const auto levelUp = meter->UpdateProgress_LevelUp({.Level = 5, .Max = 32, .Progress = 3}, [&] { return reward.Outcome(); });
    const auto look = [&] { return std::tuple(TextOf("level"), TextOf("progress"), Find("fill")->Width()); };
    RunFor(2);
    // The old level is filled to the end and stays there, with the level number unchanged, for as
    // long as the reward is pending.
    EXPECT_THAT(look(), testing::FieldsAre("4", "10/10", 60));

    reward.Resolve();
    RunFor(2);
    // The fill is not simply proportional: 3 of 32 would be about 5.6 of the full 60, yet it is 16
    // wide.
    EXPECT_THAT(look(), testing::FieldsAre("5", "3/32", 16));
    EXPECT_FALSE(levelUp.IsPending());
}

TEST_F(ControlLibrary, ARankUpStopsWithARejectedRewardAndEndsFullAtTheTop) {
    const auto meter = RankMeter::Create({.Control = corner, .Material = material, .ShowMeter = true, .Sprites = &results},
                                         {.Max = 10, .Number = 24, .Progress = 9});
    const RankModel top{.IsMaxRank = true, .Max = 1, .Number = 25};
    bool isRejected = false;
    // A rejected reward has to travel through the meter's own promise to this handler and stop the
    // rank-up before the number changes. The meter must stay usable, as the next call repeats the
    // rank-up on it with a reward that resolves.
    meter->UpdateProgress_RankUp(top, [] { return Promise<>::Rejected(std::make_exception_ptr(AnimationAborted())); })
        .Catch([&](const std::exception_ptr&) { isRejected = true; });
    RunFor(2);
    EXPECT_TRUE(isRejected);
    EXPECT_EQ(TextOf("number"), "24");

    meter->UpdateProgress_RankUp(top, [] { return Promise<>::Resolved(); });
    RunFor(2);
    EXPECT_EQ(TextOf("number"), "25");
    // At the top rank the bar is full although the model carries no progress, and the maxRank part
    // takes the place of the progress text.
    EXPECT_EQ(Find("fill")->Width(), 93);
    EXPECT_TRUE(Find("maxRank")->Enabled());
    EXPECT_FALSE(Find("progress")->Enabled());
}

TEST_F(ControlLibrary, AnUpgradeEmptiesThePowerBarAndFillsItWithWhatIsLeft) {
    const auto meter =
        PowerMeter::Create({.Control = corner, .Material = material, .Sprites = &Atlases::CharacterInspector::Instance},
                           {.Level = 1, .Max = 10, .Progress = 15});
    // Reads the text and both fills together. Progress above the maximum is kept in the text,
    // 15/10, while the fill stops at its full width of 99.
    const auto look = [&] {
        return std::tuple(TextOf("level"), TextOf("progress"), Find("fill_on")->Enabled(), Find("fill_off")->Width());
    };
    EXPECT_THAT(look(), testing::FieldsAre("1", "15/10", true, 99));

    meter->DepletePowerPointsToZero();
    RunFor(0.8f);
    EXPECT_THAT(look(), testing::FieldsAre("1", "0/10", false, 0));

    // Follows the depletion, which emptied the bar but left the level at 1; the level changes only
    // here. A third of 99 would be 33, but the fill is 43 wide, so a partly filled bar is not
    // drawn in plain proportion.
    meter->UpdatePowerLevel({.Level = 2, .Max = 15, .Progress = 5});
    RunFor(1);
    EXPECT_THAT(look(), testing::FieldsAre("2", "5/15", false, testing::FloatEq(43)));
}

TEST_F(ControlLibrary, ACharacterCardHasABubbleOnlyForBanterAndPopsItInOnce) {
    const CharacterCardModel coach{.Id = CharacterId::Coach, .Power = {.Level = 1, .Max = 10, .Progress = 3}};
    const CharacterCardModel brody{.Id = CharacterId::Brody,
                                   .Power = {.Level = 2, .Max = 20, .Progress = 5},
                                   .Rarity = CharacterRarity::Epic,
                                   .Banter = Text("Ready when you are.")};
    const auto card = CharacterCard::Create(
        {.Control = corner, .CommonMat = material, .Sprites = &Atlases::CharacterUpgraded::Instance}, coach);
    EXPECT_EQ(Find("characterImage")->AnchoredPosX(), 8);
    EXPECT_EQ(Find("speechBubble"), nullptr);
    // Without banter there is no bubble, so both calls have to be accepted and do nothing; they
    // must not create one either.
    card->ShowSpeechBubble(true);
    card->AnimateSpeechBubble();
    EXPECT_EQ(Find("speechBubble"), nullptr);

    card->Redraw(brody);
    Step();
    EXPECT_EQ(Find("characterImage")->AnchoredPosX(), -38);
    EXPECT_LT(Find("characterImage")->SiblingIndex(), Find("divider")->SiblingIndex());
    EXPECT_EQ(TextOf("progress"), "5/20");
    // Held across the next redraw, so that its disposal can be checked after the search by name no
    // longer finds it.
    const Ref<Control> bubble = Find("speechBubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->Enabled());

    card->ShowSpeechBubble(false);
    EXPECT_FALSE(bubble->Enabled());
    // Brings the hidden bubble back and starts it below full size. Once it has popped in, a second
    // call must leave the scale at 1: a restart would show at once, as no frame is run before the
    // check.
    card->AnimateSpeechBubble();
    EXPECT_TRUE(bubble->Enabled());
    EXPECT_LT(bubble->Scale().x, 1);
    RunFor(0.5f);
    card->AnimateSpeechBubble();
    EXPECT_EQ(bubble->Scale().x, 1);

    card->Redraw(coach);
    Step();
    EXPECT_TRUE(bubble->IsDisposed());
    EXPECT_EQ(Find("speechBubble"), nullptr);
    card->AnimateSpeechBubble();
    EXPECT_EQ(Find("speechBubble"), nullptr);
}

TEST_F(ControlLibrary, ACardRedrawnToThePreparedModelShowsTheBubbleMadeBeforehand) {
    const CharacterCardModel brody{.Id = CharacterId::Brody, .Banter = Text("Ready when you are.")};
    const auto card = CharacterCard::Create(
        {.Control = corner, .CommonMat = material, .Sprites = &Atlases::CharacterUpgraded::Instance}, {.Id = CharacterId::Coach});
    // The search for the bubble comes first because TextOf needs an existing label.
    const auto bubbleText = [&] { return Find("speechBubble") ? TextOf("text") : ""; };
    // Skips empty entries and parts already disposed of, both of which the list of children may
    // contain, so that only bubbles still in use are counted.
    const auto liveBubbles = [&] {
        const std::vector<SpeechBubble*> parts = card->GetComponentsInImmediateChildren<SpeechBubble>();
        return std::ranges::count_if(parts, [](const SpeechBubble* part) { return part && !part->IsDisposed(); });
    };

    // Makes the bubble for the coming model but keeps it disabled, so the card goes on looking as
    // it did. Redrawing to an equal model then enables that same object instead of making another.
    card->PrepareRedraw(brody);
    Step();
    const Ref<Control> made = Find("speechBubble");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->Enabled());
    card->Redraw(brody);
    Step();
    EXPECT_EQ(Find("speechBubble"), made);
    EXPECT_TRUE(made->Enabled());
    EXPECT_EQ(bubbleText(), "Ready when you are.");

    // A redraw to another model than the prepared one makes its own bubble and lets the prepared one go.
    card->PrepareRedraw({.Id = CharacterId::Nana, .Banter = Text("Again!")});
    // Kept to show that a prepared part is released when the redraw turns out to need another one.
    // Both models are for Nana; only the banter differs, so matching on the character alone would
    // not be enough.
    const Ref<Control> unused = Find("speechBubble");
    card->Redraw({.Id = CharacterId::Nana, .Banter = Text("Not now.")});
    Step();
    EXPECT_TRUE(unused->IsDisposed());
    EXPECT_TRUE(made->IsDisposed());
    EXPECT_EQ(bubbleText(), "Not now.");
    EXPECT_EQ(liveBubbles(), 1);

    // Nor does a model without banter keep one.
    card->PrepareRedraw({.Id = CharacterId::Brody});
    card->Redraw({.Id = CharacterId::Brody});
    Step();
    EXPECT_EQ(liveBubbles(), 0);
}

TEST_F(ControlLibrary, ARedrawnCardMakesANewRarityBadgeOnlyForAnotherRarity) {
    const auto card =
        CharacterCard::Create({.Control = corner, .CommonMat = material, .Sprites = &Atlases::CharacterUpgraded::Instance},
                              {.Id = CharacterId::Coach, .Rarity = CharacterRarity::Rare});
    // Returns the one badge in use and fails the test if there are none or several, which also
    // catches an old badge left beside its successor.
    const auto badge = [&] {
        std::vector<Ref<RarityBadge>> badges;
        for (RarityBadge* const part : card->GetComponentsInImmediateChildren<RarityBadge>()) {
            if (part && !part->IsDisposed()) {
                badges.emplace_back(part);
            }
        }
        EXPECT_EQ(badges.size(), 1u);
        return badges.empty() ? nullptr : badges.front();
    };
    const Ref<RarityBadge> rare = badge();
    const int place = rare->SiblingIndex();

    // Another character of the same rarity: the badge object itself has to survive, not just look
    // the same.
    card->Redraw({.Id = CharacterId::Brody, .Rarity = CharacterRarity::Rare});
    Step();
    EXPECT_EQ(badge(), rare);

    card->Redraw({.Id = CharacterId::Nana, .Rarity = CharacterRarity::Epic});
    Step();
    EXPECT_TRUE(rare->IsDisposed());
    const Ref<RarityBadge> epic = badge();
    // The successor takes over the sibling index of the badge it replaces; added at the end, it
    // would change the order of the card's children.
    EXPECT_EQ(epic->SiblingIndex(), place);
    const std::vector<Label*> labels = epic->GetComponentsInImmediateChildren<Label>();
    const auto label = std::ranges::find_if(labels, [](const Label* part) { return part != nullptr; });
    ASSERT_NE(label, labels.end());
    EXPECT_EQ((*label)->Text(), Control::Texts().Get(T::meta_rarity(CharacterRarity::Epic)));
}

TEST_F(ControlLibrary, ABadgePutBackToTheAvatarItShowedBeforeFindsItsPictureStillLoaded) {
    const auto badge = AvatarBadge::Create({.Control = corner, .Material = material, .Sprites = &home}, AvatarId::Ball);
    // Searched for at each use, as an update may put another image in place of the one found
    // before.
    const auto avatar = [this] { return Find<Image>("avatar"); };
    const auto picture = [&] { return avatar()->Material()->MainTexture().Get(); };
    // Kept for comparing identity later: going back to an avatar must bring back this very texture
    // and material, not equal copies.
    const Ref<QdTexture> ball = picture();
    const Ref<QdMaterial> ballMaterial = avatar()->Material();

    // As when an avatar won is shown, put back while it flies in, and shown again: each time on the material it had.
    badge->UpdateAvatar(AvatarId::Shark);
    const Ref<QdTexture> shark = picture();
    const Ref<QdMaterial> sharkMaterial = avatar()->Material();
    badge->UpdateAvatar(AvatarId::Ball);
    EXPECT_EQ(picture(), ball.Get());
    EXPECT_EQ(avatar()->Material(), ballMaterial);
    badge->UpdateAvatar(AvatarId::Shark);
    EXPECT_EQ(picture(), shark.Get());
    EXPECT_EQ(avatar()->Material(), sharkMaterial);
    EXPECT_FALSE(ball->IsDisposed());

    // One that has changed since it was made is made anew.
    avatar()->SetAlpha(0.5f);
    badge->UpdateAvatar(AvatarId::Ball);
    badge->UpdateAvatar(AvatarId::Shark);
    EXPECT_NE(avatar()->Material(), sharkMaterial);
    EXPECT_EQ(avatar()->Alpha(), 1);
    EXPECT_EQ(picture(), shark.Get());

    // The badge keeps the pictures of avatars it no longer shows, so closing it has to let go of
    // both, not only of the current one.
    badge->Dispose();
    EXPECT_TRUE(ball->IsDisposed());
    EXPECT_TRUE(shark->IsDisposed());
}

TEST_F(ControlLibrary, ACardRedrawnToThePreparedModelShowsThePortraitAndBadgeMadeBeforehand) {
    const CharacterCardModel brody{
        .Id = CharacterId::Brody, .Power = {.Level = 2, .Max = 20, .Progress = 5}, .Rarity = CharacterRarity::Epic};
    const auto card = CharacterCard::Create(
        {.Control = corner, .CommonMat = material, .Sprites = &Atlases::CharacterUpgraded::Instance}, {.Id = CharacterId::Coach});
    const Ref<Control> shownPortrait = Find("characterImage");
    const Ref<Control> shownBadge = Find("RarityBadge");
    // Read before anything is prepared, since parts made ahead join the card's children and may
    // shift the indices.
    const int portraitIndex = shownPortrait->SiblingIndex();
    const int badgeIndex = shownBadge->SiblingIndex();

    card->PrepareRedraw(brody);
    RunFor(0.1f);
    const Ref<Control> portrait = Find("characterImage");
    const Ref<Control> badge = Find("RarityBadge");
    // From here on the names have to lead to the prepared parts. If they still led to the shown
    // ones, the later comparisons would prove nothing, so the test stops here.
    ASSERT_NE(portrait, shownPortrait);
    ASSERT_NE(badge, shownBadge);
    EXPECT_FALSE(portrait->Enabled());
    EXPECT_FALSE(badge->Enabled());

    card->Redraw(brody);
    Step();
    EXPECT_EQ(Find("characterImage"), portrait);
    EXPECT_EQ(Find("RarityBadge"), badge);
    EXPECT_TRUE(portrait->Enabled() && badge->Enabled());
    EXPECT_TRUE(shownPortrait->IsDisposed() && shownBadge->IsDisposed());
    // Drawn where the parts that they replace were.
    EXPECT_EQ(portrait->SiblingIndex(), portraitIndex);
    EXPECT_EQ(badge->SiblingIndex(), badgeIndex);
    EXPECT_EQ(portrait->AnchoredPosX(), -38);
    EXPECT_EQ(TextOf("progress"), "5/20");

    // Prepared for another character, they are let go, and the redraw makes its own; a badge of the card's own rarity is
    // neither made ahead nor replaced.
    card->PrepareRedraw({.Id = CharacterId::Nana, .Rarity = CharacterRarity::Epic});
    RunFor(0.1f);
    const Ref<Control> unused = Find("characterImage");
    EXPECT_EQ(Find("RarityBadge"), badge);
    card->Redraw({.Id = CharacterId::Jiyu, .Rarity = CharacterRarity::Epic});
    Step();
    EXPECT_TRUE(unused->IsDisposed());
    // The portrait's offset depends on the character: -11.5 for this one, against -38 for Brody
    // above. The position thus also shows that the unused portrait was not taken over.
    EXPECT_EQ(Find("characterImage")->AnchoredPosX(), -11.5f);
    EXPECT_EQ(Find("characterImage")->SiblingIndex(), portraitIndex);
    EXPECT_EQ(Find("RarityBadge"), badge);
    EXPECT_FALSE(badge->IsDisposed());
}

TEST_F(ControlLibrary, TheBadgeRowHoldsOnlyWhatThePlayerHas) {
    // The row is built while its parent is disabled and measured right after the parent is
    // enabled, with no frame in between. Its layout must therefore not depend on having been
    // visible when it was bound.
    const auto hiddenParent = ControlContainer::Create({.Parent = view, .Enabled = false});
    const auto row = BadgesHorizonalLayout::Create(
        {.Control = {.Parent = hiddenParent}, .Material = material, .Sprites = &Atlases::Matchmaking::Instance},
        {.LegendStatus = 2, .SeasonNumber = 4, .StarBadge = {{true, 3}}});
    hiddenParent->Enable();
    EXPECT_EQ(Find("StarBadge")->AnchoredPosX(), 53.5f);
    EXPECT_EQ(row->Width(), 105 + 36);

    // Binding again reuses the row: the star badge is disabled rather than left in place, and the
    // width shrinks to what remains, down to 0 for an empty model.
    row->Bind({.LegendStatus = 1, .SeasonNumber = 1});
    EXPECT_FALSE(Find("StarBadge")->Enabled());
    EXPECT_EQ(row->Width(), 50.5f);

    row->Bind({});
    EXPECT_EQ(row->Width(), 0);
}

TEST_F(ControlLibrary, TheStreakMeterFillsToANotchAtEachTarget) {
    const auto heights = [&](WinStreakMeterModel model, std::vector<int> streaks) {
        const auto meter = WinStreakMeter::Create(
            {.Control = corner, .Material = material, .ShowProgressText = false, .Sprites = &Atlases::WinStreak::Instance},
            model);
        std::vector<float> filled;
        for (const int wins : streaks) {
            meter->UpdateProgress(wins);
            // Turns the revealed share of the fill into a height out of 88; a disabled fill counts
            // as 0, whatever share it still holds.
            filled.push_back(Find("fill")->Enabled() ? Find<Image>("fill")->Revealed().y * 88 : 0);
        }
        return filled;
    };

    // The targets 3, 5 and 10 have notches 16.75 apart, at 40, 56.75 and 73.5, and wins between
    // two targets are spread evenly: 9 is four fifths of the way from 5 to 10, so 56.75 + 13.4 =
    // 70.15. Reaching the last target fills the whole 88 instead of stopping at 73.5. Below the
    // first target, one win already gives 31 and the next adds 4.5.
    EXPECT_THAT(heights({0, 3, 5, 10}, {0, 1, 2, 3, 5, 9, 10}),
                testing::Pointwise(testing::FloatNear(0.01f), {0.0f, 31.0f, 35.5f, 40.0f, 56.75f, 70.15f, 88.0f}));
    EXPECT_THAT(heights({0, 1, 2, 3}, {0, 1}), testing::Pointwise(testing::FloatNear(0.01f), {0.0f, 40.0f}));
}

TEST_F(ControlLibrary, EveryChestOpensAtATouchAfterItsArrival) {
    for (const auto tier : {StarLeaguePrizeTier::First, StarLeaguePrizeTier::Second, StarLeaguePrizeTier::None}) {
        const auto stage = Screens::StarLeaguePrizeReveal::StarLeagueChestOpen::Create(
            {.Control = {.Parent = view}, .CommonMat = material, .PrizeTier = tier});
        std::vector<std::string> steps;
        // Bound to the stage and not to the view, because the handler refers to the stage and to
        // the steps of this round, and both end with it.
        stage->OpenRequested().Add(stage, [&] {
            steps.push_back("touched");
            stage->OpenChest([&] { steps.push_back("burst"); }).Then([&] { steps.push_back("faded"); });
        });

        stage->Animate();
        TapOutside();
        RunFor(1.4f);
        EXPECT_TRUE(steps.empty());

        // The first touch opens the chest. The second must not open it again, or touched would be
        // listed twice.
        TapOutside();
        TapOutside();
        RunFor(1.6f);
        EXPECT_THAT(steps, ElementsAre("touched", "burst", "faded"));
        stage->Dispose();
    }
}

TEST_F(ControlLibrary, ControlsClosedInMidAnimationLeaveNothingBehind) {
    // Starts several animations under one container, disposes of that container while they may
    // still be running, and returns how many objects remain alive. Callbacks and promises that
    // still held a closed control would raise that number.
    const auto playAndClose = [&](float seconds) {
        const ControlArgs args{.Parent = ControlContainer::Create({.Parent = view, .Layout = Fill(), .Name = "screen"})};
        CurrencyReveal::Create({.Control = args, .CommonMat = material, .Sprites = &Atlases::StarLeaguePrizeReveal::Instance},
                               {.Reward = HardCcy(50)})
            ->Animate();
        Confetti::Create({.Control = args, .Material = material, .NumSlots = 2, .Sprites = &Atlases::Leaderboards::Instance})
            ->Animate();
        Sparkle::Create({.Control = args, .Texture = texture})->Pulse(0, 1, 0.2f);
        Screens::StarLeaguePrizeReveal::StarBadgeReveal::Create({.Control = args, .CommonMat = material})->Animate();
        LevelMeter::Create({.Control = args, .Material = material, .Sprites = &results},
                           {.Max = 10, .NextLevelReward = LevelReward::Ccy_Soft})
            ->UpdateProgress_LevelUp({.Max = 20, .Progress = 9}, [] { return Promise<>::Resolved(); });
        RunFor(seconds);
        Find("screen")->Dispose();
        RunFor(5); // for the last sounds to end
        return Object::LiveCount();
    };

    // The first run sets the measure, so objects that are created once and then kept do not count
    // as left behind. The second closes much earlier, at 0.3 seconds, to catch other stages of the
    // animations; the third repeats the first, where anything left behind by each run would show
    // as growth.
    const auto alive = playAndClose(1.6f);
    EXPECT_LE(playAndClose(0.3f), alive);
    EXPECT_LE(playAndClose(1.6f), alive);
}

} // namespace

} // namespace Quandrel::Games::Vtx
