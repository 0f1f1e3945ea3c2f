// A reply of the cloud functions that keep the account's copy of the profile, the same to every call: unwrapped and read as
// the answer to a create, a restore, a backup and a deletion, and a restored copy converted and mapped to a live profile, as
// a restore checks it before it is kept. A failed call is an answer; a fault is what the sanitizers, a hang or an
// exhausted memory show.

#include "Fuzz/Calls.h"
#include "Fuzz/Entry.h"
#include "Infrastructure/Storage/Dtos/UserProfileDtoMigrator.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Infrastructure/Storage/Remote/UserProfileBackupService.h"
#include "Infrastructure/Support/CloudAccount.h"
#include "Infrastructure/Support/StorageWorld.h"
#include "Quandrel.Core/Support/MemoryLocalStore.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

namespace Quandrel::Games::Vtx::Infrastructure::Remote {
namespace {

class CloudFunctionReplies {
public:
    CloudFunctionReplies() { service->Start(game.Lifetime); }

    void Take(std::string body) {
        server->Body = std::move(body);
        Call([&] { return service->CreateAsync(); });
        const Task<UserProfileRestoreSummary> restore = Call([&] { return service->RestoreAsync(); });
        Call([&] { return service->BackupAsync(true, false); });
        Call([&] { return service->DeleteAsync(); });

        if (restore.IsCompletedSuccessfully()) {
            try {
                game.Resolve<UserProfileMapper>()->ToUserProfile(
                    *game.Resolve<UserProfileDtoMigrator>()->Migrate(restore.Result().UserProfileDto));
            } catch (const std::exception&) {
            }
        }
    }

private:
    /// Each call starts from a copy in step, as the account's first would.
    template <class Start>
    std::invoke_result_t<Start> Call(Start start) {
        values->SetEnum("Status", BackupStatus::Ready);
        const auto call = start();
        Fuzzing::Finish(game.Loop, call);
        return call;
    }

    Testing::TemporaryFolder folder;
    Ref<Fuzzing::EchoingServer> server = Make<Fuzzing::EchoingServer>();
    StorageWorld game{folder.Path(), [this](ContainerBuilder& builder) {
                          builder.RegisterSingleton<IHttpHandler>(server);
                          builder.RegisterSingleton<CloudAccount, IAuthenticator, IIdTokenProvider>(Make<CloudAccount>());
                          // The status of the copy is kept in memory, since it is no part of what is fuzzed.
                          builder.RegisterSingleton<IScopedLocalNameValueStoreFactory>(
                              Make<ScopedLocalNameValueStoreFactory>(Make<Testing::MemoryLocalStore>()));
                      }};
    Ref<ILocalNameValueStore> values =
        game.Resolve<IScopedLocalNameValueStoreFactory>()->Create(UserProfileBackupService::StoreScope);
    Ref<UserProfileBackupService> service = game.Resolve<UserProfileBackupService>();
};

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure::Remote

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Quandrel::Fuzzing::TakeText<Quandrel::Games::Vtx::Infrastructure::Remote::CloudFunctionReplies>(data, size);
}
