/*
 * Tests a handful of value types and one adapter: parsing version text, the messages and causes of
 * parameter exceptions, an integrator's error against an exact solution, and how a sign-in
 * provider passes on its dialogue's result. The tests share no state. The sign-in test uses a
 * scripted dialogue whose outcome it sets before each call.
 */
#include "Quandrel.Games.Core/Device/QdVersion.h"
#include "Quandrel.Games.Core/Physics/RK4Integrator.h"
#include "Quandrel.Games.Core/Reflection/ParameterExceptions.h"
#include "Quandrel.Games.Core/Security/SignInProviders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quandrel::Games {
namespace {

TEST(Versions, HaveExactlyFourNumbers) {
    EXPECT_EQ(QdVersion::Parse("01.002.44.6\n").ToString(), "1.2.44.6");
    // A number too big to store is told apart from malformed text, which throws QdException below.
    EXPECT_THROW(QdVersion::Parse("1.2.3.99999999999"), std::overflow_error);
    for (const char* text : {"", "1.2.3", "1.2.3.", "1.2.3.4.5", " 1.2.3.4", "1.2.3.a", "1.2.3.-4", "\xFF"}) {
        EXPECT_THROW(QdVersion::Parse(text), QdException) << text;
    }
}

TEST(ParameterExceptions, NameTheParameterAndKeepTheCause) {
    EXPECT_STREQ(MissingParameterException("Create", "args", "CreateArgs").what(),
                 "Unable to find a suitable CreateArgs value for parameter: 'args' on method: 'Create'");

    const auto cause = std::make_exception_ptr(std::invalid_argument("not a number"));
    const ParameterTypeException wrongType("count", "many", "Int32", cause);
    EXPECT_STREQ(wrongType.what(), "Unable to convert value 'many' for Int32 parameter: 'count");
    // Exception pointers are equal here only if they refer to the same exception object, so a
    // copied cause would fail.
    EXPECT_EQ(wrongType.InnerException(), cause);
}

TEST(RK4, FollowsASpringClosely) {
    RK4Integrator::State state{.Position = QdVector3::right};
    // Acceleration equal to minus the position gives x = cos t and v = -sin t; ten steps of 0.1
    // end at t = 1.
    for (int step = 0; step < 10; ++step) {
        state = RK4Integrator::Integrate(state, 0.1f, [](const RK4Integrator::State& trial, float) { return -trial.Position; });
    }
    EXPECT_NEAR(state.Position.x, std::cos(state.Time), 1e-5);
    EXPECT_NEAR(state.Velocity.x, -std::sin(1.0), 1e-5);
}

struct ScriptedAppleDialogue final : ISignInWithAppleAdapter {
    Task<SignInWithApplePayload> SignInAsync() override { return Outcome; }
    void SignOut() override {}

    Task<SignInWithApplePayload> Outcome;
};

TEST(SignInProviders, PassOnTheDialoguesOutcome) {
    const auto dialogue = Make<ScriptedAppleDialogue>();
    const auto provider = Make<SignInWithAppleAuthProvider>(dialogue);

    dialogue->Outcome = Task<SignInWithApplePayload>::FromResult({"token", "nonce", "code"});
    EXPECT_EQ(provider->SignInAsync().Result(), (AuthCredential{"apple.com", "token", "nonce", "code"}));

    // The provider already exists, so it must ask the dialogue again and not repeat its first
    // result.
    dialogue->Outcome = Task<SignInWithApplePayload>::FromCanceled();
    EXPECT_TRUE(provider->SignInAsync().IsCanceled());
}

} // namespace
} // namespace Quandrel::Games
