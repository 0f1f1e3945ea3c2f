#include "Client.Platforms.Desktop/Ads/StandInAdsSdk.h"

#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

#include <expected>

namespace Quandrel::Games::Vtx::Desktop {

using Infrastructure::QdAdError;

namespace {

constexpr Engine::Color Blue = QdColor::FromHex("3F9BF5");

class StandInAd final : public Infrastructure::ISdkAd {
public:
    StandInAd(const Ref<IScope>& scope, const Ref<GameSettings>& settings, Ref<CardHost> cards, Ref<TextProvider> texts,
              bool isRewarded)
        : ISdkAd(scope),
          load(WatchedOutcome::Watch(settings, "standin.adLoad")),
          answer(WatchedOutcome::Watch(settings, "standin.ads")),
          online(WatchedFlag::Watch(settings, "standin.online")),
          cards(std::move(cards)),
          texts(std::move(texts)),
          isRewarded(isRewarded) {}

    bool IsLoaded() const override { return isLoaded; }
    void Load() override { Fetch().SurfaceErrors(); }
    void Show(const std::string&) override { Play().SurfaceErrors(); }

private:
    Task<> Fetch() {
        isLoaded = co_await SucceedsLater(load->Get()) && online->Get();
        if (isLoaded) {
            Loaded.Invoke();
        } else {
            LoadFailed.Invoke({1, "The stand-in has no advert."});
        }
    }

    Task<> Play() {
        const bool wasLoaded = std::exchange(isLoaded, false);
        const StandInOutcome answered = answer->Get();
        if (wasLoaded && answered != StandInOutcome::Fail && answered != StandInOutcome::Silent) {
            // In the frame of the request, so that the one that shows the card finds it made, and its texts laid out in the
            // frames after it, one a frame, rather than all four in the midst of drawing the card for the first time.
            for (bool readying = cards->Prepare(Card()); readying; readying = cards->Prepare(Card())) {
                co_await Task<>::Yield();
            }
        }
        const StandInOutcome outcome = co_await AnswerLater(answered);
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

    Ref<WatchedOutcome> load;
    Ref<WatchedOutcome> answer;
    Ref<WatchedFlag> online;
    Ref<CardHost> cards;
    Ref<TextProvider> texts;
    bool isRewarded;
    bool isLoaded = false;
};

} // namespace

StandInAdsSdk::StandInAdsSdk(Ref<GameSettings> settings, Ref<CardHost> cards, Ref<TextProvider> texts)
    : settings(std::move(settings)),
      start(WatchedOutcome::Watch(this->settings, "standin.adStart")),
      consent(WatchedOutcome::Watch(this->settings, "standin.consent")),
      cards(std::move(cards)),
      texts(std::move(texts)),
      interstitial(Make<StandInAd>(this, this->settings, this->cards, this->texts, false)),
      rewarded(Make<StandInAd>(this, this->settings, this->cards, this->texts, true)) {}

Task<> StandInAdsSdk::Connect(bool asksForConsent) {
    if (!co_await SucceedsLater(start->Get())) {
        Started.Invoke(std::unexpected(QdAdError{3, "The stand-in adverts are set not to start."}));
        co_return;
    }

    configuration = {.IsUnderGdpr = settings->Flag("standin.consentRegion")};
    if (asksForConsent && configuration->IsUnderGdpr) {
        RecordConsent(consent->Get());
    }
    Started.Invoke(*configuration);
}

Task<> StandInAdsSdk::ShowConsentForm() {
    const StandInOutcome answer = consent->Get();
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

StandInAdsNetwork::StandInAdsNetwork(const Ref<GameSettings>& settings)
    : online(WatchedFlag::Watch(settings, "standin.online")), consent(WatchedOutcome::Watch(settings, "standin.consent")) {}

Task<HttpResponse> StandInAdsNetwork::SendAsync(HttpRequest, CancellationToken token) {
    const StandInOutcome outcome = co_await AnswerLater(consent->Get()).WaitAsync(token);
    co_return HttpResponse{.StatusCode = outcome == StandInOutcome::Fail ? 503 : 200};
}

} // namespace Quandrel::Games::Vtx::Desktop
