/*
 * Sends calls to the game service and turns its replies into data or exceptions. A call is given
 * an address, waits for its turn in DoSendAsync and goes through the retrying handler; the body is
 * then unwrapped by ReadQdSend on the reader's thread. Failures from either stage meet in
 * RethrowForCaller, which leaves callers three kinds to handle: a refusal, a cancellation or a
 * QdException with its cause.
 */
#include "Infrastructure/GameService/GameServiceHttpClient.h"

#include "Common.Contracts/QdHttpHeaders.h"
#include "Common.Contracts/QdSend.h"
#include "Infrastructure/GameService/RetryingHandler.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Bytes.h"
#include "Quandrel.Core/Text/Strings.h"

#include <array>
#include <cctype>

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

namespace {

using namespace Contracts;

/// For all the attempts of one call together.
constexpr TimeSpan Timeout = QdTime::Secs(10);

// Encodes byte by byte, so a character of several UTF-8 bytes becomes several escapes. A space
// turns into a plus sign: "a b&c" gives "a+b%26c".
std::string FormEncode(std::string_view text) {
    constexpr std::string_view Unescaped = "!()*-._";

    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<std::uint8_t>(character);
        // The unsigned byte matters, as std::isalnum is undefined for negative values; the 0x80
        // bound keeps a locale from letting bytes beyond ASCII through.
        if ((byte < 0x80 && std::isalnum(byte) != 0) || Unescaped.contains(character)) {
            encoded += character;
        } else {
            encoded += character == ' ' ? "+" : '%' + ToHexString(std::array{byte});
        }
    }
    return encoded;
}

// Only the values are encoded, so names must be made of characters that need no escape. Two
// arguments give, for example, "CompetitionId=7&Limit=50".
std::string CreateQuery(const QueryArgs& queryArgs) {
    return Join("&", ToArrayOf(queryArgs, [](const auto& arg) { return arg.first + '=' + FormEncode(arg.second); }));
}

/// Players name their devices, and a line break in a header would forge further fields.
std::string WithoutControlCharacters(std::string text) {
    // Bytes from 0x80 up stay, so a UTF-8 name comes through whole; tabs are dropped with the line
    // breaks.
    std::erase_if(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; });
    return text;
}

} // namespace

std::string GameServiceClientConfig::ToString() const {
    return Format("GameServiceClientConfig {{ BaseUri = {0}, DeviceId = {1}, DeviceName = {2}, ServiceVersion = {3}, "
                  "ClientReleaseNum = {4} }}",
                  BaseUri, DeviceId, DeviceName, ServiceVersion, ClientReleaseNum);
}

GameServiceHttpClient::GameServiceHttpClient(const GameServiceClientConfig& config, const std::string& apiKey,
                                             Ref<IHttpHandler> transport, Ref<IIdTokenProvider> idTokenProvider,
                                             Ref<ILocalNameValueStore> localStore, Ref<ISignInAnonymously> signIn)
    : baseUri(config.BaseUri),
      client(Make<HttpClient>(Make<RetryingHandler>(std::move(transport), std::move(idTokenProvider), std::move(localStore)),
                              Timeout)),
      logger(QdLog::GetForTag("GameService_Client")),
      signIn(std::move(signIn)) {
    // Default headers go with the requests of this client, so the values are fixed once it is
    // constructed.
    HttpHeaders& headers = client->DefaultRequestHeaders();
    headers.Add(QdHttpHeaders::API_KEY, apiKey);
    headers.Add(QdHttpHeaders::DEVICE_ID, WithoutControlCharacters(config.DeviceId));
    headers.Add(QdHttpHeaders::DEVICE_NAME, WithoutControlCharacters(config.DeviceName));
    headers.Add(QdHttpHeaders::SERVICE_VERSION, std::to_string(config.ServiceVersion));
    headers.Add("User-Agent", Format("qd-spinzy/{0}", config.ClientReleaseNum));
}

// Nothing is put between the base and "rpc/", hence the rule that BaseUri ends in a slash. A use
// case X with Limit 50 becomes the base followed by "rpc/X?Limit=50"; without arguments there is
// no question mark.
std::string GameServiceHttpClient::AddressOf(const std::string& useCaseName, const QueryArgs& queryArgs) const {
    const std::string address = Format("{0}rpc/{1}", baseUri, useCaseName);
    return queryArgs.empty() ? address : address + '?' + CreateQuery(queryArgs);
}

Task<HttpResponse> GameServiceHttpClient::DoSendAsync(HttpRequest request, CancellationToken ct) {
    // Taken as the call is made, so that the calls go in the order asked.
    const Turns::Turn turn = calls.Take();
    // `turn` lives as long as this coroutine, so the next call waits until this one has its
    // response or has failed, retries included.
    co_await turn.Begin(ct);

    // Built before the request is moved away below, because the catch blocks still need the
    // address.
    const Arg uri = Arg::String("uri", request.Uri);
    logger->Info("Sending to: " + request.Uri);

    try {
        co_return co_await client->SendAsync(std::move(request), ct);
    } catch (const ReauthenticationRequiredException&) {
        logger->Info("Reauthentication required.", {uri});
        throw;
    } catch (const UserNotSignedInException&) {
        logger->Info("User not signed in.", {uri, Arg::Exception(std::current_exception())});
        // Started but not awaited: this call still fails, and the new sign-in can only help later
        // ones.
        signIn->SignInAnonymouslyAsync().SurfaceErrors();
        throw;
    }
}

std::string GameServiceHttpClient::BodyOf(HttpResponse response) const {
    // A reply may hold a match token, which does not belong in a log.
    logger->Debug(Format("Response JSON: {0} bytes", std::ssize(response.Body)));
    return std::move(response.Body);
}

Json GameServiceHttpClient::ReadQdSend(const std::string& body) {
    QdSend envelope;
    try {
        PopulateFromJson(envelope, Json::Parse(body));
    } catch (const std::exception&) {
        throw UnreadableReply("Unable to parse QdSend from the response stream.", std::current_exception());
    }

    if (envelope.Status == QdSendStatus::Success) {
        return std::move(envelope.Data);
    }

    // Whatever status is not Success is read as a refusal, whose data must then be an ErrorDto.
    ErrorDto error;
    try {
        PopulateFromJson(error, envelope.Data);
    } catch (const std::exception&) {
        throw UnreadableReply("Unable to convert QdSend error data to ErrorDto.", std::current_exception());
    }
    // Thrown outside both try blocks, so a refusal is not mistaken for an unreadable reply.
    throw RemoteAppErrorException(error.Code, error.Message);
}

std::string GameServiceHttpClient::UnconvertibleReason(const std::type_info& record) {
    return "Unable to convert QdSend success data to " + ShortNameOf(record) + ".";
}

void GameServiceHttpClient::RethrowForCaller(const std::string& uri) const {
    try {
        // Rethrows the exception in flight to sort it by type, so this must be called from within
        // a catch block; with no exception being handled, `throw;` ends the program. The
        // std::exception handler has to stay last, or it would wrap refusals and cancellations
        // too.
        throw;
    } catch (const RemoteAppErrorException&) {
        throw;
    } catch (const OperationCanceledException&) {
        logger->Debug("The request was canceled.", {Arg::String("uri", uri)});
        throw;
    } catch (const std::exception&) {
        logger->Debug("Unable to execute request.", {Arg::String("uri", uri), Arg::Exception(std::current_exception())});
        throw QdException("Unable to execute request.", std::current_exception());
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
