#pragma once

#include "Quandrel.Core/Async/Turns.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Core/Threading/SerialWorker.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

/// Where the service is, and how this device introduces itself. The API key is kept apart, so that this can be logged.
struct GameServiceClientConfig {
    std::string BaseUri; ///< Ends in a slash
    std::string DeviceId;
    std::string DeviceName;
    int ServiceVersion = 0;
    int ClientReleaseNum = 0;

    std::string ToString() const;

    bool operator==(const GameServiceClientConfig&) const = default;
};

/// The service understood the call and refused it.
class RemoteAppErrorException : public QdException {
public:
    RemoteAppErrorException(std::string code, const std::string& message) : QdException(message), Code(std::move(code)) {}

    std::string Code;
};

using QueryArgs = std::vector<std::pair<std::string, std::string>>;

/// What a mapping makes of a record read from a reply.
template <class T, class Map>
using Mapped = std::remove_cvref_t<std::invoke_result_t<Map&, T>>;

/// Carries calls to the game service one at a time, in the order that they are made, and unwraps the replies; a call made
/// during another waits for its turn, which the service's numbering of requests needs. A call fails with
/// RemoteAppErrorException, is cancelled (also while it waits), or fails with a QdException that holds the cause.
class GameServiceHttpClient final : public Object {
public:
    GameServiceHttpClient(const GameServiceClientConfig& config, const std::string& apiKey, Ref<IHttpHandler> transport,
                          Ref<IIdTokenProvider> idTokenProvider, Ref<ILocalNameValueStore> localStore,
                          Ref<ISignInAnonymously> signIn);

    /// Each reads the reply into a T and gives it to `map`, both off the main thread, so `map` must touch nothing of the
    /// main thread's. What the task gives is what `map` makes of it: a long reply need not come to the main thread whole.
    template <class T, class Map = std::identity>
    Task<Mapped<T, Map>> GetAsync(const std::string& useCaseName, const QueryArgs& queryArgs, CancellationToken ct,
                                  Map map = {}) {
        return SendAsync<T>(HttpRequest::Get(AddressOf(useCaseName, queryArgs)), ct, std::move(map));
    }

    template <class T, class Map = std::identity>
    Task<Mapped<T, Map>> PostAsync(const std::string& useCaseName, const auto& requestDto, const QueryArgs& queryArgs,
                                   CancellationToken ct, Map map = {}) {
        return SendAsync<T>(HttpRequest::PostJson(AddressOf(useCaseName, queryArgs), SerializeJson(requestDto, Settings)), ct,
                            std::move(map));
    }

private:
    static constexpr JsonSettings Settings{.DateFormat = "yyyy-MM-ddTHH:mm:ssZ"};

    /// A reply that could not be read, with why as its message and the error that stopped it as its cause.
    class UnreadableReply : public QdException {
    public:
        using QdException::QdException;
    };

    template <class T, class Map>
    Task<Mapped<T, Map>> SendAsync(HttpRequest request, CancellationToken ct, Map map) {
        const std::string uri = request.Uri;
        try {
            std::string body = BodyOf(co_await DoSendAsync(std::move(request), ct));
            // A long reply, such as the leaderboards, takes milliseconds to read, map and free; nothing but its task waits for
            // it.
            co_return co_await reader.RunAfterFrame<Mapped<T, Map>>(
                [body = std::move(body), map = std::move(map)] { return Mapped<T, Map>(map(Read<T>(body))); });
        } catch (const UnreadableReply& unreadable) {
            logger->Error(unreadable.what(), {Arg::String("uri", uri), Arg::Exception(unreadable.InnerException())});
            RethrowForCaller(uri);
        } catch (const std::exception&) {
            RethrowForCaller(uri);
        }
    }

    /// Off the main thread.
    template <class T>
    static T Read(const std::string& body) {
        const Json data = ReadQdSend(body);
        try {
            T record;
            PopulateFromJson(record, data);
            return record;
        } catch (const std::exception&) {
            throw UnreadableReply(UnconvertibleReason(typeid(T)), std::current_exception());
        }
    }

    std::string AddressOf(const std::string& useCaseName, const QueryArgs& queryArgs) const;
    Task<HttpResponse> DoSendAsync(HttpRequest request, CancellationToken ct);

    std::string BodyOf(HttpResponse response) const;
    /// Gives the data of a success, and throws the error of a refusal.
    static Json ReadQdSend(const std::string& body);
    static std::string UnconvertibleReason(const std::type_info& record);

    /// Deals with the exception that is being handled.
    [[noreturn]] void RethrowForCaller(const std::string& uri) const;

    std::string baseUri;
    Ref<HttpClient> client;
    Ref<IQdLogger> logger;
    Ref<ISignInAnonymously> signIn;
    Turns calls;
    SerialWorker reader; ///< Last, so that it has finished before the rest goes.
};

using IGameServiceClient = GameServiceHttpClient;

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
