/*
 * Serves the game service's procedures so that a repeated POST takes effect once. Serve screens
 * the request, loads the whole state, and compares the request's number with the device's last
 * one. A new number goes through Call to the WeeklyLeague, which works on the loaded state; a
 * single save then stores the league, the number and the reply. An exception before that save
 * leaves the file as it was, and the device can send the same number again.
 */
#include "Client.Platforms.Desktop/Server/GameServiceEndpoint.h"

#include "Client.Platforms.Desktop/Server/ServerRequest.h"
#include "Client.Platforms.Desktop/Server/StateFolder.h"
#include "Client.Platforms.Desktop/Server/WeeklyLeague.h"
#include "Common.Contracts/QdHttpHeaders.h"
#include "Common.Contracts/QdSend.h"
#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Quandrel.Core/Http/HttpStatus.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Time/Clock.h"

#include <map>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using namespace Contracts;

constexpr auto StateFile = "game-service.json";

/// A device's latest request. The reply to a POST is kept, so that a repeat does not act twice.
struct LastRequest {
    // Stays 0 until a device's first request is stored, so devices have to count from 1. A 0 would
    // equal this number with an empty Procedure and be turned away.
    int Number = 0;
    std::string Procedure;
    // Empty after a GET, which may therefore run again under the same number.
    std::optional<std::string> Reply;

    QD_JSON_FIELDS(Number, Procedure, Reply)
};

/// One file, so that a request's effect and its number are stored together or not at all.
struct ServiceState {
    std::map<std::string, LastRequest> Devices;
    LeagueState League;

    QD_JSON_FIELDS(Devices, League)
};

// An error from the league goes into the envelope and leaves the HTTP status alone. Serve stores
// such a reply like any other, so a repeat gets the same error.
template <class T>
QdSend Wrap(const Result<T>& result) {
    return result.Match([](const T& record) { return QdSend::Success(ToJson(record)); },
                        [](const Error& error) { return QdSend::Fail({error.Code, error.Message, {}}); });
}

/// None for a procedure that does not exist, or not under that method.
std::optional<QdSend> Call(const ServerRequest& request, WeeklyLeague& league) {
    const auto calls = [&](std::string_view method, std::string_view name) {
        return request.Method == method && request.Name() == name;
    };

    if (calls("GET", Procedures::GetStateOfTheWorld)) {
        return Wrap(Success(league.GetStateOfTheWorld({request.QueryNumber("CompetitionId")})));
    }
    if (calls("GET", Procedures::GetLeaderboards)) {
        const int limit = request.QueryNumber("Limit").value_or(WeeklyLeague::MaxRows);
        return Wrap(Success(league.GetLeaderboards({request.QueryNumber("CompetitionId")}, limit)));
    }
    if (calls("POST", Procedures::UserStartsMatch)) {
        return Wrap(Success(league.UserStartsMatch()));
    }
    if (calls("POST", Procedures::UserCompletesMatch)) {
        // A body that cannot be read throws here, before the league or the file has changed.
        return Wrap(league.UserCompletesMatch(DeserializeJson<UserCompletesMatchRequestDto>(request.Body)));
    }
    if (calls("POST", Procedures::CollectCompetitionPrize)) {
        return Wrap(league.CollectCompetitionPrize(DeserializeJson<CollectCompetitionPrizeRequestDto>(request.Body)));
    }
    return std::nullopt;
}

/// The status with which a request is turned away at the door, if it is.
std::optional<int> Screen(const ServerRequest& request, const std::optional<StandInIdToken>& token) {
    constexpr int OldestServiceVersion = 2;

    if (request.Header(QdHttpHeaders::API_KEY) != Infrastructure::RuntimeSettings().ServiceKey ||
        !request.Header("User-Agent").starts_with("qd-spinzy/")) {
        return HttpStatus::NotAcceptable;
    }
    // An empty optional compares as less than any number, so a missing or unreadable version
    // counts as too old.
    if (TryParseInt(request.Header(QdHttpHeaders::SERVICE_VERSION)) < OldestServiceVersion) {
        return HttpStatus::UpgradeRequired;
    }
    if (!token || token->IsExpired()) {
        return HttpStatus::Unauthorized;
    }
    // Serve relies on this check when it converts the number and uses the device id as a key.
    if (request.Header(QdHttpHeaders::DEVICE_ID).empty() || !TryParseInt(request.Header(QdHttpHeaders::REQUEST_NUMBER))) {
        return HttpStatus::BadRequest;
    }
    return std::nullopt;
}

/// The reply to a number that the device has used already, unless the request may simply run again.
std::optional<HttpResponse> AnswerRepeat(const ServerRequest& request, int number, const LastRequest& last) {
    // Say the last number is 7. Then 6 is refused as late, 7 for another procedure is refused as a
    // clash, 7 for the same POST gets the kept reply, and 7 for the same GET runs again, as does
    // anything from 8 up for the first time.
    if (number < last.Number) {
        return HttpResponse{.StatusCode = HttpStatus::UnprocessableEntity};
    }
    if (number == last.Number && request.Name() != last.Procedure) {
        return HttpResponse{.StatusCode = HttpStatus::InsufficientStorage};
    }
    if (number == last.Number && last.Reply) {
        HttpResponse replay{.Body = *last.Reply};
        replay.Headers.Add(QdHttpHeaders::REQUEST_REPLAYED, "true");
        return replay;
    }
    return std::nullopt;
}

// Takes the number from the stored record, not the request: a late 5 after a 7 is answered with 7,
// which tells the device where its count stands.
HttpResponse Numbered(HttpResponse response, const LastRequest& last) {
    response.Headers.Add(QdHttpHeaders::REQUEST_NUMBER, std::to_string(last.Number));
    return response;
}

} // namespace

HttpResponse GameServiceEndpoint::Serve(const ServerRequest& request, const StateFolder& folder, LeagueScenario scenario) {
    const auto token = request.BearerToken(StandInIdToken::KeyOf(folder.Path()));
    if (const auto status = Screen(request, token)) {
        return {.StatusCode = *status};
    }

    ServiceState state = folder.TryLoad<ServiceState>(StateFile).value_or(ServiceState());
    // A reference into the map, which gains an entry for a new device. Assigning to it below
    // changes the state that is saved.
    LastRequest& last = state.Devices[request.Header(QdHttpHeaders::DEVICE_ID)];
    const int number = ToInt(request.Header(QdHttpHeaders::REQUEST_NUMBER));
    if (const auto repeat = AnswerRepeat(request, number, last)) {
        return Numbered(*repeat, last);
    }

    // The token is present here, since Screen turns away requests without one.
    WeeklyLeague league(state.League, token.value().UserId, UtcClock::Now(), scenario);
    const std::optional<QdSend> envelope = Call(request, league);
    // Returns before the save, so an unknown procedure does not use up its number.
    if (!envelope) {
        return {.StatusCode = HttpStatus::NotFound};
    }

    const std::string body = SerializeJson(*envelope);
    // Must come before both the save and Numbered, which read the new number from it.
    last = {number, request.Name(), request.Method == "POST" ? std::optional(body) : std::nullopt};
    folder.Save(StateFile, state);
    return Numbered({.Body = body}, last);
}

HttpResponse GameServiceEndpoint::Refuse() {
    return {.Body = SerializeJson(QdSend::Fail({"refused", "The stand-in is set to refuse.", {}}))};
}

} // namespace Quandrel::Games::Vtx::Desktop
