#include "Client.Platforms.Desktop/SignIn/StandInIdToken.h"
#include "Client.Platforms.Desktop/Support/PhoneTest.h"
#include "Infrastructure/Security/PlatformAuthenticator.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Support/LogCapture.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using Infrastructure::PlatformAuthenticator;
using testing::ElementsAre;
using AuthenticatorTest = PhoneTest;

TEST_F(AuthenticatorTest, LinkingKeepsTheGuestAndASecondPhoneBecomesThatUser) {
    std::string userId;
    {
        // The block closes the first phone before it is started again below, so that its being
        // registered then comes from what was kept and not from a live object.
        Phone first = Start("first");
        const auto auth = first.Resolve<PlatformAuthenticator>();
        const auto& signIns = first.Record<UserSignedIn>();
        ASSERT_TRUE(auth->IsGuest());
        userId = auth->UserId();

        first.Await(auth->SignInWithGoogleAsync()).Result();
        EXPECT_EQ(auth->AuthProvider(), AuthProvider::Google);
        // Linking a provider to a guest keeps the user id, so no sign-in is announced. On the
        // second phone the id changes to the first one's, and exactly one message says so.
        EXPECT_EQ(auth->UserId(), userId);
        EXPECT_TRUE(signIns.empty());
    }
    EXPECT_TRUE(Start("first").Resolve<IAuthenticator>()->IsRegistered());

    Phone second = Start("second");
    const auto auth = second.Resolve<PlatformAuthenticator>();
    const auto& signIns = second.Record<UserSignedIn>();
    EXPECT_NE(auth->UserId(), userId);

    second.Await(auth->SignInWithGoogleAsync()).Result();
    ASSERT_EQ(signIns.size(), 1U);
    EXPECT_EQ(signIns[0].UserId, userId);
    // The key belongs to the services folder and not to a phone, so the test can open the second
    // phone's token and read the user in it.
    const Bytes key = StandInIdToken::KeyOf(folder.Path() / "services");
    EXPECT_EQ(StandInIdToken::TryRead(second.Await(auth->Get()).Result(), key).value().UserId, userId);
}

TEST_F(AuthenticatorTest, TokensAreRefusedUntilTheSameAccountSignsInAgainOrIsDisconnected) {
    Phone phone = Start("phone");
    const auto auth = phone.Resolve<PlatformAuthenticator>();
    phone.Await(auth->SignInWithGoogleAsync());
    auth->ReportInvalid();

    // Signing in with another account succeeds as a call, but tokens stay refused: only the
    // account that was in use when the token was reported invalid lifts the refusal.
    phone.Settings->Set("standin.account", "somebody else");
    phone.Await(auth->SignInWithGoogleAsync()).Result();
    EXPECT_THAT(auth->Get(), FailedWith("Reauthentication required"));

    phone.Settings->Set("standin.account", "player");
    phone.Await(auth->SignInWithGoogleAsync()).Result();
    EXPECT_TRUE(phone.Await(auth->Get()).IsCompletedSuccessfully());

    // The other way out: disconnecting turns the user into a guest, who gets tokens again without
    // reauthenticating.
    auth->ReportInvalid();
    phone.Await(auth->DisconnectFromProviderAsync()).Result();
    EXPECT_TRUE(auth->IsGuest());
    EXPECT_TRUE(phone.Await(auth->Get()).IsCompletedSuccessfully());

    auth->SignOut();
    EXPECT_THAT(auth->Get(), FailedWith("The user is not signed in."));
}

TEST_F(AuthenticatorTest, AnOfflineGuestRetriesEverMoreSlowlyUntilItSucceeds) {
    // Made before the phone, so that no message from its start is missed.
    const Testing::LogCapture log({.Types = {&typeid(PlatformAuthenticator)}});
    Phone phone = Start("phone", "standin.online=false");
    const auto auth = phone.Resolve<PlatformAuthenticator>();
    const Task<> signedIn = auth->SignInAnonymously_UntilSuccessful();
    loop.Run(QdTime::Secs(30));

    std::vector<std::string> waits;
    for (const std::string& message : log.Messages(LogSeverity::Info)) {
        if (message.starts_with("Anonymous sign-in failed. Retrying")) {
            // Keeps the text after the last space, such as "500ms.".
            waits.push_back(message.substr(message.rfind(' ') + 1));
        }
    }
    // Waits double from 500 ms and stop growing at 10 s. The first six add up to 25.5 s, so the
    // seventh begins within the 30 s run and the eighth does not.
    EXPECT_THAT(waits, ElementsAre("500ms.", "1000ms.", "2000ms.", "4000ms.", "8000ms.", "10000ms.", "10000ms."));

    phone.Settings->Set("standin.online", "true");
    phone.Await(signedIn).Result();
    EXPECT_TRUE(auth->IsGuest());
}

TEST_F(AuthenticatorTest, TheGuestLoopEndsOnAFatalOrForeignErrorOrAProvidersSignIn) {
    Phone phone = Start("phone");
    const auto auth = phone.Resolve<PlatformAuthenticator>();
    // Signing out first gives the loop something to do, as the phone starts with a guest.
    auth->SignOut();

    phone.Settings->Set("standin.auth", "fail");
    // A refusal and an unknown error end the loop at once with that error; only being offline, as
    // below, makes it try again.
    EXPECT_THAT(phone.Await(auth->SignInAnonymously_UntilSuccessful()), FailedWith("set to refuse"));
    phone.Settings->Set("standin.auth", "cancel");
    EXPECT_THAT(phone.Await(auth->SignInAnonymously_UntilSuccessful()), FailedWith("Unknown error."));

    phone.Settings->Set("standin.online", "false");
    const Task<> retrying = auth->SignInAnonymously_UntilSuccessful();
    // After 100 ms the loop is in its first wait of 500 ms, and the provider's sign-in must cancel
    // it there. How that sign-in itself turns out is not checked.
    loop.Run(QdTime::Ms(100));
    phone.Await(auth->SignInWithGoogleAsync());
    EXPECT_TRUE(retrying.IsCanceled());
}

TEST(StandInIdToken, EachServicesFolderSealsWithAKeyOfItsOwnKeptFromItsFirstUse) {
    const Testing::TemporaryFolder folder;
    const auto here = folder.Path() / "here";
    const Bytes key = StandInIdToken::KeyOf(here);
    EXPECT_EQ(StandInIdToken::KeyOf(here), key);
    EXPECT_NE(StandInIdToken::KeyOf(folder.Path() / "there"), key);

    const std::string token = StandInIdToken{"anna", DateTime::Utc(2030, 1, 1)}.Write(key);
    EXPECT_EQ(StandInIdToken::TryRead(token, key).value().UserId, "anna");

    // Tokens of the right form that this key did not seal are read as expired and without a user
    // id, as opposed to the texts further down, which give no token at all.
    const std::string lapsed[] = {
        StandInIdToken{"anna", DateTime::Utc(2030, 1, 1)}.Write(StandInIdToken::KeyOf(folder.Path() / "there")),
        StandInIdToken{"anna", DateTime::Utc(2030, 1, 1)}.Write(ToUTF8Bytes("stand-in id token")), "h" + token};
    for (const std::string& text : lapsed) {
        const auto read = StandInIdToken::TryRead(text, key);
        EXPECT_TRUE(read && read->IsExpired() && read->UserId.empty()) << text;
    }
    for (const std::string& text :
         {std::string("anna"), token.substr(0, token.size() - 1), token + ".x", std::string("forged")}) {
        EXPECT_FALSE(StandInIdToken::TryRead(text, key)) << text;
    }

    // An unusable key file is set aside as token-key.damaged and a new key of the same length
    // takes its place.
    QdFile::WriteAllText(here / "token-key", "not a key");
    const Bytes replaced = StandInIdToken::KeyOf(here);
    EXPECT_EQ(replaced.size(), key.size());
    EXPECT_NE(replaced, key);
    EXPECT_TRUE(exists(here / "token-key.damaged"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Desktop
