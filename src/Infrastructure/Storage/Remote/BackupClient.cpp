/*
 * Turns each cloud call into one JSON POST, and its JSend reply into a value or an exception. The
 * public calls hand their text to PostAsync, which lets one request through at a time, sends it
 * with SendAsync and has the reply parsed on the reader worker. ParseQdSendResponse and
 * ReadEnvelope take the envelope apart: they give back its data on success and throw otherwise.
 * Signing and repeated attempts happen one layer below, in the RetryingHandler that the
 * constructor puts under the HTTP client.
 */
#include "Infrastructure/Storage/Remote/BackupClient.h"

#include "Common.Contracts/QdHttpHeaders.h"
#include "Infrastructure/Storage/Remote/BackupExceptions.h"
#include "Infrastructure/Storage/Remote/RetryingHandler.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Values/RaisedFlag.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::Remote {

namespace {

BOOST_DEFINE_ENUM_CLASS(QdSendStatus, success, fail, error)

/// For all the attempts of one call together.
constexpr TimeSpan Timeout = QdTime::Secs(10);

// The status may come as a name or as a number that counts the enumerators from zero, so "fail"
// and 1 both give fail. A number beyond the three, such as 7, still passes here; ReadEnvelope then
// treats it like error, because it tests for fail and success alone.
QdSendStatus StatusOf(const Json& envelope, int statusCode) {
    const Json* status = envelope.Find("status");
    if (status == nullptr) {
        throw QdSendException(statusCode, "Remote error. No status.");
    }

    const std::string text = status->ToString();
    if (const auto named = TryParseEnum<QdSendStatus>(text)) {
        return *named;
    }
    if (const auto number = TryParseInt(text)) {
        return static_cast<QdSendStatus>(*number);
    }
    throw QdSendException(statusCode, Format("Remote error. Unrecognised status: {0}", text));
}

} // namespace

// The logger has to be set before the client, which hands it on to the retrying handler, so this
// relies on the order of the fields in the class. The body goes through this->config because the
// parameter of that name has been moved from.
BackupClient::BackupClient(Ref<IHttpHandler> transport, Ref<IIdTokenProvider> tokens, Ref<ILocalNameValueStore> localStore,
                           Ref<RuntimeConfig> config)
    : config(std::move(config)),
      logger(QdLog::GetForType<BackupClient>()),
      client(Make<HttpClient>(Make<RetryingHandler>(std::move(transport), logger, std::move(tokens), std::move(localStore)),
                              Timeout)) {
    client->DefaultRequestHeaders().Add(Contracts::QdHttpHeaders::API_KEY, this->config->Settings().FunctionsKey);
}

Task<> BackupClient::BackupAsync(RequestJson<BackupRequestDto> request) {
    logger->Info("BACKUP request started.");
    try {
        co_await PostAsync(config->BackupUri(), std::move(request.Text));
    } catch (const QdSendFailException& failure) {
        constexpr auto FromAnotherDevice = "1";
        // An empty optional equals no string, so a fail that came without data ends in the general
        // exception below.
        if (failure.Data == FromAnotherDevice) {
            throw UserProfileAlreadyExistsException();
        }
        throw QdInvalidOperationException(Format("Unexpected fail code returned from server: '{0}'", failure.Data));
    }
}

Task<> BackupClient::BackupAsync(const BackupRequestDto& dto) {
    return BackupAsync(RequestJson<BackupRequestDto>{SerializeJson(dto)});
}

Task<CreateResponseDto> BackupClient::CreateAsync(RequestJson<CreateRequestDto> request) {
    logger->Info("CREATE request started.");
    ReplyData data = co_await PostAsync(config->CreateUri(), std::move(request.Text));
    co_return co_await reader.Run<CreateResponseDto>([data = std::move(data)] { return ReadCreated(data); });
}

Task<CreateResponseDto> BackupClient::CreateAsync(const CreateRequestDto& dto) {
    return CreateAsync(RequestJson<CreateRequestDto>{SerializeJson(dto)});
}

CreateResponseDto BackupClient::ReadCreated(const ReplyData& data) {
    CreateResponseDto response;
    PopulateFromJson(response, Json::Parse(data.value_or("")));
    return response;
}

Task<> BackupClient::DeleteAsync() {
    logger->Info("DELETE request started.");
    return PostAsync(config->DeleteUri(), "");
}

Task<RestoreResponseDto> BackupClient::RestoreAsync(RestoreRequestDto dto) {
    logger->Info("RESTORE request started.");
    co_return RestoreResponseDto{co_await PostAsync(config->RestoreUri(), SerializeJson(dto))};
}

Task<BackupClient::ReplyData> BackupClient::PostAsync(std::string uri, std::string requestJson) {
    if (requestInProgress) {
        logger->Warning("Request rejected because an earlier request is in progress.", {Arg::String("uri", uri)});
        throw QdException("Request in progress.");
    }

    // The guard lives until the reply has been parsed, so a second call is refused during the
    // parsing as well as during the send. The test above must come first, or a call would refuse
    // itself.
    const RaisedFlag inProgress(requestInProgress);
    HttpResponse response = co_await SendAsync(uri, std::move(requestJson));
    // The job takes the response, the address and the logger with it, so the worker thread does
    // not read this object's fields.
    co_return co_await reader.Run<ReplyData>(
        [response = std::move(response), uri, logger = logger] { return ParseQdSendResponse(response, uri, *logger); });
}

Task<HttpResponse> BackupClient::SendAsync(std::string uri, std::string requestJson) {
    const Arg uriArg = Arg::String("uri", uri);
    try {
        logger->Info(Format("Posting to: {0}", uri));
        HttpResponse response = co_await client->SendAsync(HttpRequest::PostJson(uri, std::move(requestJson)));
        logger->Info("Received response.", {StatusCodeArg(response), uriArg});
        co_return response;
    } catch (const ReauthenticationRequiredException&) {
        logger->Info("Reauthentication required.", {uriArg});
        throw;
    } catch (const std::exception&) {
        logger->Error("Error sending request.", {uriArg, Arg::Exception(std::current_exception())});
        throw;
    }
}

BackupClient::ReplyData BackupClient::ParseQdSendResponse(const HttpResponse& response, const std::string& uri,
                                                          IQdLogger& logger) {
    try {
        return ReadEnvelope(response, logger);
    } catch (const QdSendException&) {
        throw;
    } catch (const std::exception&) {
        logger.Error("Unable to parse JSend response.",
                     {Arg::String("uri", uri), Arg::String("status_code", response.StatusName()),
                      Arg::Exception(std::current_exception())});
        throw;
    }
}

BackupClient::ReplyData BackupClient::ReadEnvelope(const HttpResponse& response, IQdLogger& logger) {
    if (IsNullOrWhitespace(response.Body)) {
        throw QdSendException(response.StatusCode, "Remote error. No content.");
    }

    const Json envelope = Json::Parse(response.Body);
    if (!envelope.IsObject()) {
        throw JsonException("The reply is not a JSON object.");
    }

    const QdSendStatus status = StatusOf(envelope, response.StatusCode);
    // Read before the status is judged, because a fail carries data too: that is how "1" reaches
    // BackupAsync.
    ReplyData data = envelope.Find("data") != nullptr ? ReplyData(envelope["data"].ToString()) : std::nullopt;
    // The HTTP code is not judged here. RetryingHandler returns a 404 as an ordinary response, so
    // one whose envelope says fail, with a message, becomes a QdSendFailException with StatusCode
    // 404, which the restore looks for.
    if (status == QdSendStatus::fail) {
        if (envelope.Find("message") == nullptr) {
            throw QdSendException(response.StatusCode, "Request failed with no message.");
        }
        throw QdSendFailException(response.StatusCode, envelope["message"].ToString(), data);
    }
    if (status != QdSendStatus::success) {
        throw QdException("Remote error.");
    }

    // Missing and blank data look the same to the caller: both come back as an empty optional.
    if (!data || IsNullOrWhitespace(*data)) {
        logger.Info(data ? "JSend success - with empty data." : "JSend success - without data.");
        return std::nullopt;
    }

    // The data may be a whole profile, which does not belong in a log.
    logger.Info("JSend success - with data.", {Arg::Long("data_length", std::ssize(*data))});
    return data;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote
