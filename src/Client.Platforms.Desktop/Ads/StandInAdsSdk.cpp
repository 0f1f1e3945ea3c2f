#include "Client.Platforms.Desktop/Ads/StandInAdsSdk.h"

#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

#include <expected>

namespace Quandrel::Games::Vtx::Desktop {

using Infrastructure::QdAdError;

namespace {

constexpr Engine::Color Blue = QdColor::FromHex("3F9BF5");

class StandInAd final : public Infrastructure::ISdkAd {
public:
    StandInAd(const Ref<IScope>& scope, Ref<GameSettings> settings, Ref<CardHost> cards, bool isRewarded)
        : ISdkAd(scope), settings(std::move(settings)), cards(std::move(cards)), isRewarded(isRewarded) {}

    bool IsLoaded() const override { return isLoaded; }
    void Load() override { Fetch().SurfaceErrors(); }
    void Show(const std::string&) override { Play().SurfaceErrors(); }

private:
    Task<> Fetch() {
        isLoaded = co_await SucceedsLater(settings->Outcome("standin.adLoad")) && settings->Flag("standin.online");
        if (isLoaded) {
            Loaded.Invoke();
        } else {
            LoadFailed.Invoke({1, "The stand-in has no advert."});
        }
    }

    Task<> Play() {
        const bool wasLoaded = std::exchange(isLoaded, false);
        const StandInOutcome outcome = co_await AnswerLater(settings->Outcome("standin.ads"));
        if (!wasLoaded || outcome == StandInOutcome::Fail) {
            OpenFailed.Invoke({2, "The stand-in advert cannot be shown."});
            co_return;
        }

        Opening.Invoke();
        Opened.Invoke();
        PayRevenue.Invoke({.Currency = "USD", .NetworkName = "StandIn", .Revenue = isRewarded ? 0.01 : 0.005}, "exact");

        const bool wasWatched = co_await cards->Show(Card(), outcome == StandInOutcome::Cancel);
        if (wasWatched && isRewarded) {
            Earned.Invoke();
        }
        Closed.Invoke();
    }

    CardContent Card() const {
        return {.Title = "Simulated advert",
                .Headline = "Your ad here",
                .Caption = isRewarded ? "Reward on its way" : "Back in a moment",
                .Note = isRewarded ? "This is not a real advert.\nStay to the end for your reward."
                                   : "This is not a real advert.\nClose it whenever you like.",
                .Accent = Blue};
    }

    Ref<GameSettings> settings;
    Ref<CardHost> cards;
    bool isRewarded;
    bool isLoaded = false;
};

} // namespace

StandInAdsSdk::StandInAdsSdk(Ref<GameSettings> settings, Ref<CardHost> cards)
    : settings(std::move(settings)),
      cards(std::move(cards)),
      interstitial(Make<StandInAd>(this, this->settings, this->cards, false)),
      rewarded(Make<StandInAd>(this, this->settings, this->cards, true)) {}

Task<> StandInAdsSdk::Connect(bool asksForConsent) {
    if (!co_await SucceedsLater(settings->Outcome("standin.adStart"))) {
        Started.Invoke(std::unexpected(QdAdError{3, "The stand-in adverts are set not to start."}));
        co_return;
    }

    configuration = {.IsUnderGdpr = settings->Flag("standin.consentRegion")};
    if (asksForConsent && configuration->IsUnderGdpr) {
        RecordConsent(settings->Outcome("standin.consent"));
    }
    Started.Invoke(*configuration);
}

Task<> StandInAdsSdk::ShowConsentForm() {
    const StandInOutcome outcome = co_await AnswerLater(settings->Outcome("standin.consent"));
    const bool ranToEnd = co_await cards->Show({.Title = "Simulated consent",
                                                .Headline = "All private",
                                                .Caption = "Nothing is shared",
                                                .Note = "A phone would ask here whether\nadverts may be personalised.",
                                                .Accent = Blue});
    RecordConsent(ranToEnd ? outcome : StandInOutcome::Cancel);
}

void StandInAdsSdk::RecordConsent(StandInOutcome answer) {
    hasConsent = answer == StandInOutcome::Succeed;
    const QdAdError failure{4, "The stand-in consent form is set to fail."};
    ConsentCompleted.Invoke(answer == StandInOutcome::Fail ? std::optional(failure) : std::nullopt);
}

Task<HttpResponse> StandInAdsNetwork::SendAsync(HttpRequest, CancellationToken token) {
    const StandInOutcome outcome = co_await AnswerLater(settings->Outcome("standin.consent")).WaitAsync(token);
    co_return HttpResponse{.StatusCode = outcome == StandInOutcome::Fail ? 503 : 200};
}

} // namespace Quandrel::Games::Vtx::Desktop
