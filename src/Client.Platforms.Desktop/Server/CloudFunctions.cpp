/*
 * Serves the backup functions and telemetry from files in the state folder. Serve checks the API
 * key and the method, then either appends a telemetry line or goes on to ServeBackup, which checks
 * the function's name, the token and the request count. A BackupCall then loads the account's copy
 * once and runs a single function on it. What is stored always goes through Keep, which writes the
 * content and the request count together.
 */
#include "Client.Platforms.Desktop/Server/CloudFunctions.h"

#include "Client.Platforms.Desktop/Server/ServerRequest.h"
#include "Client.Platforms.Desktop/Server/StateFolder.h"
#include "Common.Contracts/QdHttpHeaders.h"
#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Infrastructure/Storage/Remote/BackupRecords.h"
#include "Quandrel.Core/Http/HttpStatus.h"
#include "Quandrel.Core/Text/Strings.h"

#include <map>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using namespace Infrastructure::Remote;

// Without data the envelope has no "data" key at all, rather than a null.
HttpResponse Succeed(std::optional<Json> data = std::nullopt) {
    Json envelope = Json::Object({{"status", "success"}});
    if (data) {
        envelope.Set("data", std::move(*data));
    }
    return {.Body = envelope.Dump()};
}

// The code travels as a string under "data". Backup sends "1" when another device owns the
// profile, which sets that refusal apart from those with the default "0".
HttpResponse Fail(int status, const std::string& message, const std::string& code = "0") {
    return {.StatusCode = status, .Body = Json::Object({{"status", "fail"}, {"message", message}, {"data", code}}).Dump()};
}

/// One call on one account's cloud copy.
class BackupCall {
public:
    // The file name must be ready before the copy is loaded, so file has to stay declared before
    // stored.
    BackupCall(const StateFolder& folder, const std::string& userId, int requestCount)
        : folder(folder),
          file(StateFolder::NameFor("backup", userId)),
          stored(folder.TryLoad<CloudCopy>(file)),
          requestCount(requestCount) {}

    // Stores the profile only if the account has none. Otherwise it changes nothing and describes
    // the existing copy by version, device and summary; the profile itself is sent only by
    // Restore.
    HttpResponse Create(const std::string& body) const {
        const auto request = DeserializeJson<CreateRequestDto>(body);
        if (!stored) {
            Keep(request);
            return Succeed(ToJson(CreateResponseDto()));
        }

        const CreateRequestDto& copy = stored->Content;
        HttpResponse found = Succeed(ToJson(CreateResponseDto{true, copy.Version, copy.Device, copy.Summary}));

        // The owner may have lost its count with a reinstall, and its next backup would then look late.
        if (copy.Device.DeviceId == request.Device.DeviceId && requestCount < stored->RequestCount) {
            // With 40 stored, a request numbered 3 gets 40 back in the header. At 40 or above the
            // header is left out.
            found.Headers.Add(Contracts::QdHttpHeaders::REQUEST_COUNT, std::to_string(stored->RequestCount));
        }
        return found;
    }

    HttpResponse Backup(const std::string& body) const {
        const auto request = DeserializeJson<BackupRequestDto>(body);
        // False when nothing is stored, so an account's first backup passes both checks below. A
        // backup with Overwrite from another device passes them too, and makes that device the
        // owner, since Keep stores its DeviceId and its count.
        const bool isOwner = stored && stored->Content.Device.DeviceId == request.Device.DeviceId;
        if (stored && !isOwner && !request.Overwrite) {
            return Fail(HttpStatus::Conflict, "The profile belongs to another device.", "1");
        }

        // Each device counts for itself, so only the owner's requests can be put in order.
        if (isOwner && requestCount < stored->RequestCount) {
            // With 40 stored, 39 is late and learns of the 40 through the header, while a repeated
            // 40 is stored again.
            HttpResponse late{.StatusCode = HttpStatus::UnprocessableEntity};
            late.Headers.Add(Contracts::QdHttpHeaders::REQUEST_COUNT, std::to_string(stored->RequestCount));
            return late;
        }

        Keep(request);
        return Succeed();
    }

    HttpResponse Restore(const std::string& body) const {
        if (!stored) {
            return Fail(HttpStatus::NotFound, "The account has no profile.");
        }

        CreateRequestDto copy = stored->Content;
        // The body describes only the restoring device, which takes over the copy along with its
        // own request count. The former owner's next backup then meets a conflict unless it
        // overwrites.
        copy.Device = DeserializeJson<RestoreRequestDto>(body);
        Keep(copy);
        return Succeed(copy.UserProfile);
    }

    HttpResponse Delete(const std::string&) const {
        folder.Delete(file);
        return Succeed();
    }

private:
    // The count is that of the device in Content, and means nothing for another device.
    struct CloudCopy {
        CreateRequestDto Content;
        int RequestCount = 0;

        QD_JSON_FIELDS(Content, RequestCount)
    };

    // An empty profile throws before the save, so the stored copy survives a request that lacks
    // one.
    void Keep(const CreateRequestDto& content) const {
        if (content.UserProfile.empty()) {
            throw JsonException("The request holds no profile.");
        }
        folder.Save(file, CloudCopy{content, requestCount});
    }

    const StateFolder& folder;
    std::string file;
    std::optional<CloudCopy> stored;
    int requestCount;
};

HttpResponse ServeBackup(const ServerRequest& request, const StateFolder& folder) {
    // The map's type comes from Create, so each function must share its signature, even where the
    // body goes unused as in Delete.
    static const std::map<std::string, decltype(&BackupCall::Create)> Functions = {
        {"UserProfile-Create-v002", &BackupCall::Create},
        {"UserProfile-Backup-v002", &BackupCall::Backup},
        {"UserProfile-Restore-v002", &BackupCall::Restore},
        {"UserProfile-Delete-v002", &BackupCall::Delete},
    };

    const auto function = Functions.find(request.Name());
    if (function == Functions.end()) {
        return Fail(HttpStatus::NotFound, "There is no such function.");
    }

    // No usable token gives Unauthorized, an expired one Forbidden.
    const auto token = request.BearerToken(StandInIdToken::KeyOf(folder.Path()));
    if (!token || token->IsExpired()) {
        return {.StatusCode = token ? HttpStatus::Forbidden : HttpStatus::Unauthorized};
    }

    const auto requestCount = TryParseInt(request.Header(Contracts::QdHttpHeaders::REQUEST_COUNT));
    if (!requestCount) {
        return Fail(HttpStatus::BadRequest, "The request is not numbered.");
    }
    return (BackupCall(folder, token->UserId, *requestCount).*function->second)(request.Body);
}

} // namespace

HttpResponse CloudFunctions::Serve(const ServerRequest& request, const StateFolder& folder) {
    if (request.Header(Contracts::QdHttpHeaders::API_KEY) != Infrastructure::RuntimeSettings().FunctionsKey) {
        return Fail(HttpStatus::NotAcceptable, "The API key is wrong.");
    }
    if (request.Method != "POST") {
        return Fail(HttpStatus::BadRequest, "The functions take only POST.");
    }

    if (request.Name() == "Telemetry-Logger") {
        // Parsing comes first, so a body that is not JSON throws before anything is appended.
        folder.AppendLine("telemetry.jsonl", Json::Parse(request.Body).Dump());
        return Succeed();
    }
    return ServeBackup(request, folder);
}

HttpResponse CloudFunctions::Refuse() {
    return Fail(HttpStatus::BadRequest, "The stand-in is set to refuse.");
}

} // namespace Quandrel::Games::Vtx::Desktop
