// The profile's road from the bytes of its file to a live profile, as a start takes it: the file is read, decrypted,
// parsed, converted from its version and mapped. An input that starts with '{' stands for the file's plain text and is
// encrypted first, so that the parser, the conversions and the mapping see as much of the fuzzer as the decryption does.
// A profile that loads is then saved as the game saves it and loaded again: it must come back the same.
//
// A refusal is an answer: whatever the load throws, the start reports. A fault is what the sanitizers, a hang or an
// exhausted memory show.

#include "Domain/Profile/UserProfile.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Infrastructure/Support/StorageWorld.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

namespace Quandrel::Games::Vtx::Infrastructure {
namespace {

class ProfileRoad {
public:
    void Take(ByteView bytes) {
        std::filesystem::create_directories(file.Path().parent_path());
        QdFile::WriteAllBytes(file.Path(), IsPlainText(bytes) ? Encrypted(bytes) : Bytes(bytes.begin(), bytes.end()));
        if (const Ref<UserProfileDto> loaded = Load()) {
            // What the first save writes is what the next start reads: it must load, and to the same profile.
            file.Write(*loaded);
            const Ref<UserProfileDto> again = Load();
            if (!again || again->ToJson(Saved) != loaded->ToJson(Saved)) {
                std::fprintf(stderr, "The profile as saved after its load does not load to the same profile.\n");
                std::abort();
            }
        }

        // Each input is a first start: nothing of the last one's files is left.
        std::filesystem::remove_all(location.DataPath());
        std::filesystem::remove_all(location.PersistentDataPath / "recovery");
    }

private:
    /// As the file holds them.
    static constexpr auto Saved = UserProfileDto::Dates::WholeSeconds;

    /// The record of the live profile that the file loads to, as a save makes it; null when the start has none.
    Ref<UserProfileDto> Load() {
        Ref<UserProfileDto> record;
        try {
            if (const Ref<UserProfile> profile = game.Resolve<ILoadUserProfile>()->Execute()) {
                record = game.Resolve<UserProfileMapper>()->ToDto(*profile);
            }
        } catch (const std::exception&) {
        }
        game.Loop.Frame();
        return record;
    }

    static bool IsPlainText(ByteView bytes) { return !bytes.empty() && bytes.front() == '{'; }

    Bytes Encrypted(ByteView plain) const {
        constexpr AesEncryptor FileEncryptor(100);
        return FileEncryptor.Encrypt(location.DeviceId + location.PasswordSuffix, plain);
    }

    Testing::TemporaryFolder folder;
    StorageLocation location = StorageWorld::LocationIn(folder.Path());
    ProfileFile file{location};
    /// One game for the whole run, which starts again and again.
    StorageWorld game{folder.Path()};
};

} // namespace
} // namespace Quandrel::Games::Vtx::Infrastructure

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Quandrel::Games::Vtx::Infrastructure::ProfileRoad road;
    road.Take({data, size});
    return 0;
}
