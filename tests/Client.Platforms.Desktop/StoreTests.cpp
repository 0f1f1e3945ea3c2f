/*
 * Buys products through the point of sale with the store's outcome set beforehand, and checks what
 * reaches the profile. Each delivery the store adapter announces is added to a list, so a purchase
 * granted twice shows up as a second entry. The profile is compared as saved text, and is reset,
 * restarted or announced again to see what becomes of a purchase that waits.
 */
#include "Application/Messages/ProfileMessages.h"
#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Application/Services/Purchasing/IStoreAdapter.h"
#include "Client.Platforms.Desktop/Support/PhoneTest.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

struct StoreTest : PhoneTest {
    // Turns the whole profile into text, so that a change in any other saved part shows up in a
    // comparison.
    std::string Saved() const {
        using Dates = Infrastructure::UserProfileDto::Dates;
        const auto mapper = phone.Resolve<Infrastructure::UserProfileMapper>();
        Json profile = mapper->ToDto(*phone.Profile())->ToJson(Dates::WholeSeconds);
        profile.Remove("SpendProfiler"); // It also notes a purchase that was only begun.
        return profile.Dump();
    }

    // Returns the finished task rather than its result, so that callers can tell a canceled
    // purchase from a failed one.
    template <class Summary>
    Task<Summary> Buy(const std::string& productId, const std::string& outcome) {
        phone.Settings->Set("standin.store", outcome);
        return phone.Await(phone.Resolve<IPointOfSale>()->PurchaseAsync<Summary>(productId));
    }

    template <class Summary>
    void ExpectGrantedOnlyOnSuccess(const std::string& productId) {
        SCOPED_TRACE(productId);
        const std::string before = Saved();
        // Several products are bought in one test, and the list must hold only the current one.
        deliveries.clear();

        EXPECT_TRUE(Buy<Summary>(productId, "cancel").IsCanceled());
        EXPECT_TRUE(Buy<Summary>(productId, "fail").IsFaulted());
        EXPECT_EQ(Saved(), before);

        EXPECT_TRUE(Buy<Summary>(productId, "succeed").IsCompletedSuccessfully());
        EXPECT_NE(Saved(), before);

        // A restart must not deliver the finished purchase again, so one entry is expected.
        phone.StartApp();
        EXPECT_THAT(deliveries, testing::ElementsAre(productId));
    }

    void SetUp() override {
        phone.Resolve<IStoreAdapter>()->PurchaseReady().Add(scope, [this](const std::string& id) { deliveries.push_back(id); });
    }

    Phone phone = Start("phone");
    LocalScope scope;
    std::vector<std::string> deliveries;
};

TEST_F(StoreTest, EachKindIsGrantedOnceOnSuccessAndNotOtherwise) {
    ExpectGrantedOnlyOnSuccess<UserPurchasesGemPackSummary>("spz_gp02_a");
    ExpectGrantedOnlyOnSuccess<UserPurchasesSeasonVipSummary>("spz_vip01_a");
    ExpectGrantedOnlyOnSuccess<UserPurchasesSpecialPackSummary>("spz_sp01_a");
    ExpectGrantedOnlyOnSuccess<UserPurchasesAdBlockSummary>("spz_ab01_a");
}

TEST_F(StoreTest, APurchaseFailsWhileTheDeviceIsOfflineFromTheNextCall) {
    // Going back offline at the end shows that the setting is looked at for each purchase and not
    // just at the start.
    for (const bool online : {false, true, false}) {
        phone.Settings->Set("standin.online", online ? "true" : "false");
        EXPECT_EQ(Buy<UserPurchasesGemPackSummary>("spz_gp02_a", "succeed").IsCompletedSuccessfully(), online);
    }
}

TEST_F(StoreTest, PricesAreTheDollarValuesToTheCent) {
    const Money price = phone.Resolve<InAppProductRepo>()->Item("spz_gp06_a").Price.value();
    // The amount is in millionths of a dollar: 39.99 times 1,000,000 is 39,990,000.
    EXPECT_EQ(price, (Money{"USD", "$39.99", {39'990'000}}));
}

TEST_F(StoreTest, APurchaseWaitsForAProfileToReceiveIt) {
    // Without a profile the purchase can only wait, though the store itself succeeds. StartApp
    // brings a profile, and the same task then completes.
    phone.Resolve<IMessageBus>()->Broadcast(UserProfileReset{});
    const auto purchase = Buy<UserPurchasesGemPackSummary>("spz_gp01_a", "succeed");
    EXPECT_FALSE(purchase.IsCompleted());

    phone.StartApp();
    EXPECT_EQ(purchase.Result().HardCcyBalance.NewValue, phone.Profile()->Wallet().Hard());
    EXPECT_EQ(deliveries.size(), 1U);
}

TEST_F(StoreTest, APurchaseThatIsNotGrantedStaysPendingUntilAProfileCanTakeIt) {
    const auto bus = phone.Resolve<IMessageBus>();
    EXPECT_TRUE(Buy<UserPurchasesSeasonVipSummary>("spz_vip02_a", "succeed").IsFaulted()) << "a pass for the next season";
    // Announcing the profile prompts another try, which still grants nothing because the season
    // has not changed.
    bus->Broadcast(UserProfileReady{phone.Profile()});
    EXPECT_FALSE(phone.Profile()->IsVip());

    phone.Use<UserRequestsStartSeason2>()->Execute();
    bus->Broadcast(UserProfileReady{phone.Profile()});
    // The second announcement finds nothing left to deliver; a purchase still pending would add
    // another entry.
    bus->Broadcast(UserProfileReady{phone.Profile()});
    EXPECT_TRUE(phone.Profile()->IsVip());
    EXPECT_THAT(deliveries, testing::ElementsAre("spz_vip02_a")) << "granted once";
}

} // namespace

} // namespace Quandrel::Games::Vtx::Desktop
