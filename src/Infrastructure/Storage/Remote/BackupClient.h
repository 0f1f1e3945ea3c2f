#pragma once

#include "Infrastructure/Configuration/RuntimeConfig.h"
#include "Infrastructure/Storage/Remote/BackupRecords.h"
#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Core/Threading/SerialWorker.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure::Remote {

/// Calls the four cloud functions that keep an account's copy of the profile. A call made during another fails at once.
class BackupClient final : public Object {
public:
    BackupClient(Ref<IHttpHandler> transport, Ref<IIdTokenProvider> tokens, Ref<ILocalNameValueStore> localStore,
                 Ref<RuntimeConfig> config);

    /// Fails with UserProfileAlreadyExistsException when the copy is another device's and is not to be overwritten.
    Task<> BackupAsync(RequestJson<BackupRequestDto> request);
    Task<> BackupAsync(const BackupRequestDto& dto);
    Task<CreateResponseDto> CreateAsync(RequestJson<CreateRequestDto> request);
    Task<CreateResponseDto> CreateAsync(const CreateRequestDto& dto);
    Task<> DeleteAsync();
    Task<RestoreResponseDto> RestoreAsync(RestoreRequestDto dto);

private:
    /// The "data" of a reply as text, if it has any.
    using ReplyData = std::optional<std::string>;

    /// The reply is read off the main thread: a restored profile can be long.
    Task<ReplyData> PostAsync(std::string uri, std::string requestJson);
    Task<HttpResponse> SendAsync(std::string uri, std::string requestJson);
    /// Off the main thread, as are the two below.
    static CreateResponseDto ReadCreated(const ReplyData& data);
    static ReplyData ParseQdSendResponse(const HttpResponse& response, const std::string& uri, IQdLogger& logger);
    static ReplyData ReadEnvelope(const HttpResponse& response, IQdLogger& logger);

    Ref<RuntimeConfig> config;
    Ref<IQdLogger> logger;
    Ref<HttpClient> client;
    bool requestInProgress = false;
    SerialWorker reader; ///< Last, so that it has finished before the rest goes.
};

using IBackupClient = BackupClient;

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote
