#include "Client.Platforms.Desktop/Ads/StandInAdsSdk.h"

#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

#include <expected>

namespace Quandrel::Games::Vtx::Desktop {

using Infrastructure::QdAdError;

namespace {

constexpr Engine::Color Blue = QdColor::FromHex("3F9BF5");

class StandInAd final : public Infrastructure::ISdkAd {
public:
    StandInAd(const Ref<IScope>& scope, Ref<GameSettings> settings, Ref<CardHost> cards, Ref<TextProvider> texts, bool isRewarded)
        : ISdkAd(scope),
          settings(std::move(settings)),
          cards(std::move(cards)),
          texts(std::move(texts)),
          isRewarded(isRewarded) {}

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
        const StandInOutcome answer = settings->Outcome("standin.ads");
        if (wasLoaded && answer != StandInOutcome::Fail && answer != StandInOutcome::Silent) {
            // In the frame of the request, so that the one that shows the card finds it made, and its texts laid out in the
            // frames after it, one a frame, rather than all four in the midst of drawing the card for the first time.
            for (bool readying = cards->Prepare(Card()); readying; readying = cards->Prepare(Card())) {
                co_await Task<>::Yield();
            }
        }
        const StandInOutcome outcome = co_await AnswerLater(answer);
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
        const std::string kind = isRewarded ? "standIns.advert.rewarded." : "standIns.advert.interstitial.";
        return {.Title = texts->Get("standIns.advert.title"),
                .Headline = texts->Get("standIns.advert.headline"),
                .Caption = texts->Get(kind + "caption"),
                .Note = texts->Get(kind + "note"),
                .Accent = Blue};
    }

    Ref<GameSettings> settings;
    Ref<CardHost> cards;
    Ref<TextProvider> texts;
    bool isRewarded;
    bool isLoaded = false;
};

} // namespace

StandInAdsSdk::StandInAdsSdk(Ref<GameSettings> settings, Ref<CardHost> cards, Ref<TextProvider> texts)
    : settings(std::move(settings)),
      cards(std::move(cards)),
      texts(std::move(texts)),
      interstitial(Make<StandInAd>(this, this->settings, this->cards, this->texts, false)),
      rewarded(Make<StandInAd>(this, this->settings, this->cards, this->texts, true)) {}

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
    const StandInOutcome answer = settings->Outcome("standin.consent");
    if (answer != StandInOutcome::Silent) {
        // In the frame of the request, unless the frames before have readied it.
        PrepareConsentForm();
    }
    const StandInOutcome outcome = co_await AnswerLater(answer);
    const bool ranToEnd = co_await cards->Show(ConsentCard());
    RecordConsent(ranToEnd ? outcome : StandInOutcome::Cancel);
}

CardContent StandInAdsSdk::ConsentCard() const {
    return {.Title = texts->Get("standIns.consent.title"),
            .Headline = texts->Get("standIns.consent.headline"),
            .Caption = texts->Get("standIns.consent.caption"),
            .Note = texts->Get("standIns.consent.note"),
            .Accent = Blue};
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
