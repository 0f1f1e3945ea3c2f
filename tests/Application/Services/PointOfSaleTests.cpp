/*
 * Drives purchases through the point of sale against a store that finishes nothing by itself. A
 * test starts a purchase, raises the store's ready, cancelled or failed event by hand, turns a
 * frame and then reads the task and the profile. One purchase can be pending at a time, so the
 * order in which purchases are started and events raised is part of what is tested.
 */
#include "Application/IAnalytics.h"
#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Application/Services/Purchasing/IStoreAdapter.h"
#include "Application/Support/RecordingAnalytics.h"
#include "Application/Support/ServicesTest.h"
#include "Application/UseCases/Summaries/StorePurchaseSummaries.h"
#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

constexpr char Gems[] = "spz_gp01_a";

// InitiatePurchase returns without raising an event, so a purchase stays open until the test
// invokes one of the three.
struct ManualStore final : IStoreAdapter, QdBase {
    IEvent<std::string>& PurchaseCancelled() override { return Cancelled; }
    IEvent<QdPurchaseFailedException>& PurchaseFailed() override { return Failed; }
    IEvent<std::string>& PurchaseReady() override { return Ready; }
    bool IsInitialised() const override { return IsOpen; }
    std::string StoreName() const override { return "test"; }

    void InitiatePurchase(const std::string&) override {
        // Reading the flag also clears it, so exactly one purchase fails and the next goes through
        // without the test resetting anything.
        if (std::exchange(ThrowsOnce, false)) {
            throw QdException("billing is down");
        }
    }
    bool PreparePurchase(const std::string&) override { return false; }
    bool PreparePurchaseTexts(const std::string&) override { return false; }

    Event<std::string> Cancelled{this};
    Event<QdPurchaseFailedException> Failed{this};
    Event<std::string> Ready{this};
    bool IsOpen = true;
    bool ThrowsOnce = false;
};

struct PointOfSaleTest : ServicesTest {
    PointOfSaleTest()
        : ServicesTest([](ContainerBuilder& builder) {
              builder.RegisterSingleton<ManualStore, ManualStore, IStoreAdapter>();
              builder.RegisterSingleton<RecordingAnalytics, IAnalytics>();
              builder.RegisterSingleton<VipRewardVersionTracker>([](Container& container) {
                  return Make<VipRewardVersionTracker>(container.Resolve<ILocalStore>(), true, [] { return 1; });
              });
          }) {
        Profile->StartNewSession();
    }

    Task<UserPurchasesGemPackSummary> BuyGems() { return pointOfSale->PurchaseAsync<UserPurchasesGemPackSummary>(Gems); }

    // These initialisers run after the ServicesTest base is constructed, so Resolve already works,
    // and before the constructor's own body.
    Ref<ManualStore> store = Resolve<ManualStore>();
    Ref<IPointOfSale> pointOfSale = Resolve<IPointOfSale>();
};

TEST_F(PointOfSaleTest, APurchaseWaitsForItsOwnProductWhileOthersAreGrantedAsTheyCome) {
    const auto purchase = BuyGems();
    // The refusal is thrown by the call itself and not stored in a task, and the first purchase
    // stays pending.
    EXPECT_THROW(BuyGems(), QdInvalidOperationException);

    // Products nobody is waiting for are granted at once, yet they must not complete the gem
    // purchase.
    for (const char* unasked : {"spz_vip01_a", "spz_sp01_a", "spz_ab02_a"}) {
        store->Ready.Invoke(unasked);
    }
    Loop.Frame();
    EXPECT_FALSE(purchase.IsCompleted());
    EXPECT_TRUE(Profile->IsVip());
    EXPECT_TRUE(Profile->HasActiveAdBlock());
    EXPECT_EQ(Profile->SelectedAvatar(), AvatarId::Flaming_Bat);

    store->Ready.Invoke(Gems);
    Loop.Frame();
    // The balance grows by 50, from 15 to 65, and the history counts the three unasked products
    // plus this one.
    EXPECT_EQ(purchase.Result().HardCcyBalance, (UpdatedField{HardCcy(15), HardCcy(65)}));
    EXPECT_EQ(Profile->PurchaseHistory().Count(), 4);
}

TEST_F(PointOfSaleTest, APurchaseThatDoesNotHappenGrantsNothingAndFreesTheWayForTheNext) {
    store->IsOpen = false;
    EXPECT_THROW(BuyGems(), QdInvalidOperationException);
    store->IsOpen = true;

    // Each purchase here must have ended before the next begins, or the next call would throw as
    // it does for a second purchase. No frame is turned in between, so the way has to be free as
    // soon as the store has answered.
    store->ThrowsOnce = true;
    const auto neverStarted = BuyGems();
    const auto cancelled = BuyGems();
    store->Cancelled.Invoke(Gems);
    const auto declined = BuyGems();
    store->Failed.Invoke({Gems, PurchaseFailureReason::PaymentDeclined, "No funds."});
    const auto unknown = pointOfSale->PurchaseAsync<UserPurchasesGemPackSummary>("withdrawn");
    // An id that cannot be granted fails twice: the exception goes back to whoever raised the
    // event, and the waiting task is faulted as well.
    EXPECT_THROW(store->Ready.Invoke("withdrawn"), QdInvalidOperationException);
    Loop.Frame();

    EXPECT_TRUE(neverStarted.IsFaulted());
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(unknown.IsFaulted());
    // The store's exception arrives wrapped in an aggregate. The assertion stops the test before a
    // null pointer would be used.
    const std::exception_ptr failure = declined.InnerException();
    const auto* aggregate = ExceptionAs<AggregateException>(failure);
    ASSERT_TRUE(aggregate);
    EXPECT_TRUE(ExceptionAs<QdPurchaseFailedException>(aggregate->InnerExceptions().at(0)));
    EXPECT_EQ(Profile->PurchaseHistory().Count(), 0);
    EXPECT_EQ(Profile->State().SpendProfiler.Score, 1) << "backing out still shows interest";
}

} // namespace

} // namespace Quandrel::Games::Vtx
