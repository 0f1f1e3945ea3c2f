/*
 * Pins down the arithmetic of the core values: which currencies may be combined, how discounts
 * round, and where one game day ends.
 */
#include "Core/GameDay.h"
#include "Core/Price.h"
#include "Core/UpdatedField.h"
#include "Quandrel.Core/Support/TimeZone.h"

#include <gtest/gtest.h>

namespace Quandrel::Games::Vtx {
namespace {

// One working operator is enough to satisfy this, so its negation demands that +, == and < are all
// rejected.
template <class A, class B>
concept Mixable = requires(A a, B b) { a + b; } || requires(A a, B b) { a == b; } || requires(A a, B b) { a < b; };

// The first half shows that the concept can be met at all; without it the second could hold for
// the wrong reason.
static_assert(Mixable<HardCcy, HardCcy> && !Mixable<HardCcy, SoftCcy>);

TEST(Currencies, ShowTheirKindInLogsAndTheirAmountToPlayers) {
    EXPECT_EQ(FirmCcy(12).ToString(), "FirmCcy { Amount = 12, Type = Firm }");
    EXPECT_EQ(Format("{0:N0}", UpdatedField{SoftCcy(500), SoftCcy(4500)}.Delta()), "4,000");
    EXPECT_NE(ICurrency(HardCcy(5)), ICurrency(SoftCcy(5)));
}

TEST(Prices, RoundTheirDiscountToEvenAndLimitItsFraction) {
    // The discount is rounded, not the price: half of 25 is 12.5, which goes to the even 12 and
    // leaves 13, while half of 15 is 7.5, which goes to 8 and leaves 7. Fractions are held between
    // 0 and 1, so 1.7 makes it free and -0.2 takes nothing off.
    for (const auto& [amount, fraction, toPay] :
         {std::tuple{100, 0.25f, 75}, {25, 0.5f, 13}, {15, 0.5f, 7}, {40, 1.7f, 0}, {40, -0.2f, 40}}) {
        EXPECT_EQ(PriceFirm::WithDiscountPct(FirmCcy(amount), fraction).Value.Amount, toPay) << amount << " less " << fraction;
    }
    EXPECT_EQ(PriceHard::WithDiscount(HardCcy(40), HardCcy(10)).DiscountPct, 0.25f);
    // A price of zero has no meaningful fraction; the answer is 0 instead of a division by zero.
    EXPECT_EQ(PriceHard::WithDiscount(HardCcy(0), HardCcy(5)).DiscountPct, 0);
}

TEST(GameDays, BeginAtThreeLocalTime) {
    const Testing::TimeZone zone(Testing::TimeZone::CentralEurope);
    // The night when clocks jump from 2:00 to 3:00. 00:59 UTC is 01:59 local, still the game day
    // of 30 March, and 01:00 UTC is already 3:00. The printed starts are in UTC and only 23 hours
    // apart, yet the days differ by one.
    const GameDay before = GameDay::FromUtcDateTime(DateTime::Utc(2024, 3, 31, 0, 59));
    const GameDay after = GameDay::FromUtcDateTime(DateTime::Utc(2024, 3, 31, 1));

    EXPECT_EQ(before.ToString(), "03/30/2024 02:00:00");
    EXPECT_EQ(after.ToString(), "03/31/2024 01:00:00");
    EXPECT_EQ(after - before, 1);
    EXPECT_NO_THROW(GameDay::FromUtcDateTime(DateTime::MinValue));
}

} // namespace
} // namespace Quandrel::Games::Vtx
