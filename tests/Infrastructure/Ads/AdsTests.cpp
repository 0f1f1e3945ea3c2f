/*
 * Checks how adverts are loaded, how a rewarded advert's outcome is decided and how the advert
 * history is stored. The loader and the progress tracker are fed signals by hand while a test main
 * loop moves game time, so waits of many seconds cost no real time. The storage is run over a
 * memory store, where the exact text can be compared, and over an encrypted file store that writes
 * in the background, where Flush has to come before the result is looked at.
 */
#include "Application/Services/Ads/Ads.h"
#include "Infrastructure/Ads/AdsRegulatorStorage.h"
#include "Infrastructure/Ads/QdAdLoader.h"
#include "Infrastructure/Ads/RewardAdProgressTracker.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Core/Support/TimeZone.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"
#include "Quandrel.Games.Core/Stores/FileLocalStore.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

// An advert unit that answers nothing by itself: it counts the loads asked of it, and the test
// raises Loaded or LoadFailed. HasAd has to be set before Loaded is raised, as a loaded signal
// without a ready advert counts as a failure.
struct ManualUnit final : IQdAdUnit {
    explicit ManualUnit(const Ref<IScope>& scope) : IQdAdUnit(scope) {}

    bool IsReady() const override { return HasAd; }
    void Load() override { ++Loads; }
    void Show(const std::string&) override {}

    bool HasAd = false;
    int Loads = 0;
};

struct AdLoaderTest : testing::Test {
    // Fails the load in progress and counts the one-second frames until the loader asks for
    // another. That new load is left open, so the next call can fail it in turn. A result of 100
    // means that no retry came.
    int SecondsUntilRetry() {
        const int loads = unit->Loads;
        unit->LoadFailed.Invoke({});

        int seconds = 0;
        for (; unit->Loads == loads && seconds < 100; ++seconds) {
            loop.Frame(QdTime::Secs(1));
        }
        return seconds;
    }

    // The order of these members matters: the loader is built from the scope, the token and the
    // unit, so it comes last.
    Testing::MainLoop loop;
    LocalScope scope;
    CancellationTokenSource cancellation;
    Ref<ManualUnit> unit = Make<ManualUnit>(scope);
    Ref<QdAdLoader> loader = Make<QdAdLoader>(scope, cancellation.Token(), unit, QdLog::Null());
};

TEST_F(AdLoaderTest, OneLoadBacksOffUntilAnAdvertIsReady) {
    const Task<> load = loader->Load();
    // The waits fit powers of two held between 10 and 60 seconds: 2, 4 and 8 are raised to 10, 16
    // and 32 stand, and 64 is lowered to 60.
    for (const int seconds : {10, 10, 10, 16, 32, 60, 60}) {
        EXPECT_EQ(SecondsUntilRetry(), seconds);
        // Asking again during the retries joins the same task and does not start a second load.
        EXPECT_EQ(loader->Load(), load);
    }

    unit->HasAd = true;
    unit->Loaded.Invoke();
    EXPECT_TRUE(load.IsCompletedSuccessfully());

    // A successful load resets the wait, so the next failure starts from 10 seconds again and not
    // from 60.
    unit->HasAd = false;
    EXPECT_EQ(SecondsUntilRetry(), 10);
}

TEST_F(AdLoaderTest, ALoadedAdvertThatIsNotReadyFailsTheLoadAndTheTokenEndsItsRetry) {
    const Task<> load = loader->Load();
    unit->Loaded.Invoke();
    EXPECT_THROW(load.Result(), AdUnavailableException);

    cancellation.Cancel();
    // Longer than the 10 seconds of a first retry, so a retry that outlived the cancellation would
    // show up as a second load.
    loop.Run(QdTime::Secs(20));
    EXPECT_EQ(unit->Loads, 1);
}

/// A logger that breaks once, on the line that announces a retry.
struct BreakingLogger final : IQdLogger {
    bool Takes(LogSeverity) const override { return true; }
    void OnAutoCollectArgs(const Ref<IScope>&, ArgCollector) override {}
    void Write(LogSeverity, std::string_view message, const Args&, DateTime) override {
        // The flag is cleared only when the message matches, because && stops before the exchange
        // for other lines. The second announcement then passes.
        if (message == "LoadWithExponentialBackoff." && std::exchange(breaks, false)) {
            throw QdException("The log is full.");
        }
    }

    bool breaks = true;
};

TEST_F(AdLoaderTest, ARetryThatCouldNotBeSetUpLeavesTheNextFailureFreeToRetry) {
    // The fixture's loader is disposed first because the new one listens to the same unit, and two
    // loaders would both answer its signals.
    loader->Dispose();
    loader = Make<QdAdLoader>(scope, cancellation.Token(), unit, Make<BreakingLogger>());
    const Task<> load = loader->Load();

    // The logger throws while this failure is being handled. The exception must not escape from
    // Invoke, and no retry is left waiting; the failure raised on the next line has to set one up
    // afresh.
    unit->LoadFailed.Invoke({});
    EXPECT_EQ(SecondsUntilRetry(), 10);
    EXPECT_FALSE(load.IsCompleted());
}

TEST(RewardAdProgressTracker, TheOrderOfSignalsDecidesTheReward) {
    // Opened, Rewarded, Closed, display Failed; a dot is 0.6 seconds.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ORC", ""},
        {"OC.R", ""},
        {"OFR..C", ""},
        {"OC..R", "User cancelled watching reward ad."},
        {"F", "Ad failed to show."},
        {"CORC", "Unexpected event received: AdClosed"},
    };

    for (const auto& [signals, failure] : cases) {
        Testing::MainLoop loop;
        // The tracker waits one second after a close for a late reward. In OC.R the reward comes
        // after 0.6 seconds and still counts; in OC..R it comes after 1.2, when the task has
        // already failed as cancelled.
        const auto tracker = Make<RewardAdProgressTracker>(QdLog::Null(), QdTime::Secs(1));
        for (const char signal : signals) {
            switch (signal) {
            case 'O': tracker->AdDisplayed(); break;
            case 'R': tracker->AdRewarded(); break;
            case 'C': tracker->AdClosed(); break;
            case 'F': tracker->AdDisplayFailed(); break;
            default: loop.Run(QdTime::Ms(600));
            }
        }
        EXPECT_TRUE(tracker->Task().IsCompleted()) << signals;
        EXPECT_EQ(MessageOf(tracker->Task().InnerException()), failure) << signals;
    }
}

TEST(AdsRegulatorStorage, KeepsItsFormatAndRefusesANullRecord) {
    // Nine hours ahead of UTC, so that a time converted to local time on the way would show in the
    // stored text.
    const Testing::TimeZone farFromUtc("JST-9");
    const auto store = Make<Testing::MemoryLocalStore>();
    const auto storage = Make<AdsRegulatorStorage>(store);
    EXPECT_EQ(storage->Load(), AdsHistory());

    const DateTimeOffset shown{DateTime::Utc(2030, 1, 7, 12), TimeSpan::Zero};
    const AdsHistory history{
        {{AdPlacement::rv_coins_home, {}, shown + TimeSpan::FromMilliseconds(250), 2, 1}, {{}, {}, shown, 0, 0}}, 4};
    storage->Save(history);
    EXPECT_EQ(storage->Load(), history);
    // The whole text is compared because entries already on a device must stay readable: key
    // order, enums as numbers, nulls written out, and fractions without trailing zeros, as 250 ms
    // becomes .25.
    EXPECT_EQ(
        store->Get("AdsHistory").value(),
        R"({"MatchesCompletedToday":4,"Placements":[{"DelayUntil":null,"LastShown":"2030-01-07T12:00:00.25+00:00",)"
        R"("MatchesCompletedSinceLastWatch":2,"Placement":1,"WatchCountToday":1},{"DelayUntil":null,)"
        R"("LastShown":"2030-01-07T12:00:00+00:00","MatchesCompletedSinceLastWatch":0,"Placement":0,"WatchCountToday":0}]})");

    // A missing entry loads as an empty history, but a stored null is an error.
    store->Set("AdsHistory", "null");
    EXPECT_THROW(storage->Load(), QdInvalidOperationException);
}

TEST(AdsRegulatorStorage, KeepsStoredTimesToTheTickAndWithTheirOffsets) {
    const auto store = Make<Testing::MemoryLocalStore>();
    const auto storage = Make<AdsRegulatorStorage>(store);
    const std::string stored =
        R"({"MatchesCompletedToday":1,"Placements":[{"DelayUntil":"2030-01-08T09:00:00.0000001+09:00",)"
        R"("LastShown":"2030-01-07T08:29:59.1234567-03:30","MatchesCompletedSinceLastWatch":1,"Placement":4,"WatchCountToday":1}]})";
    store->Set("AdsHistory", stored);

    const PlacementHistory loaded = storage->Load().Histories.at(0);
    // A tick is 100 nanoseconds, the seventh decimal. 09:00 at +09:00 is midnight UTC, and
    // 08:29:59 at -03:30 is 11:59:59 UTC.
    EXPECT_EQ(loaded.DelayUntil->UtcDateTime, DateTime::Utc(2030, 1, 8) + TimeSpan::FromTicks(1));
    EXPECT_EQ(loaded.DelayUntil->Offset, TimeSpan(9, 0, 0));
    EXPECT_EQ(loaded.LastShown->UtcDateTime, DateTime::Utc(2030, 1, 7, 11, 59, 59) + TimeSpan::FromTicks(1'234'567));
    EXPECT_EQ(loaded.LastShown->Offset, -TimeSpan(3, 30, 0));

    storage->Save(storage->Load());
    EXPECT_EQ(store->Get("AdsHistory").value(), stored);
}

TEST(AdsRegulatorStorage, WritesInTheBackgroundTheTextOfWhatItWasGiven) {
    const Testing::TemporaryFolder folder;
    const auto store = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(folder.Path()));
    // With background writing the save may still be under way when the history is changed below,
    // which is what puts the text at risk.
    store->WriteInBackground(true);
    const auto memory = Make<Testing::MemoryLocalStore>();
    const DateTimeOffset shown{DateTime::Utc(2030, 1, 7, 12), TimeSpan(9, 0, 0)};
    AdsHistory history{{{AdPlacement::rv_coins_home, shown + TimeSpan::FromTicks(1), shown, 2, 1}, {{}, {}, {}, 0, 3}}, 4};

    Make<AdsRegulatorStorage>(store)->Save(history);
    // The same history goes to a memory store as well, to give the text that the encrypted store
    // is expected to hold.
    Make<AdsRegulatorStorage>(memory)->Save(history);
    // A change after the save is the next save's.
    history.MatchesCompletedToday = 5;
    history.Histories.at(0).WatchCountToday = 6;

    store->Flush();
    EXPECT_EQ(store->Get("AdsHistory"), memory->Get("AdsHistory"));
    EXPECT_THAT(memory->Get("AdsHistory").value(), testing::StartsWith(R"({"MatchesCompletedToday":4,)"));
    EXPECT_EQ(Make<AdsRegulatorStorage>(store)->Load().Histories.at(0).WatchCountToday, 1);
}

TEST(AdsRegulatorStorage, ReadsItsEntryAheadForTheNextLoad) {
    const Testing::TemporaryFolder folder;
    const auto store = Make<EncryptedLocalStore>("device", Make<FileLocalStore>(folder.Path()));
    store->WriteInBackground(true);
    const auto storage = Make<AdsRegulatorStorage>(store);
    const AdsHistory history{{{AdPlacement::rv_coins_home, {}, {}, 2, 1}}, 3};
    storage->Save(history);

    storage->ReadAhead();
    store->Flush();
    // What the disk holds now is no longer what was read ahead.
    QdFile::WriteAllText(folder.Path() / store->GetEncryptedName("AdsHistory"), "damaged");
    // The first load takes the copy read ahead and uses it up, so the second has to go to the disk
    // and meets the damaged file.
    EXPECT_EQ(storage->Load(), history);
    EXPECT_ANY_THROW(storage->Load());
}

} // namespace

} // namespace Quandrel::Games::Vtx::Infrastructure
