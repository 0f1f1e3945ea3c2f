/*
 * Runs the blocking read on a thread of its own and waits for its future for a limited time.
 */
#include "Quandrel.Games.Core.Platforms.Android/AndroidPackedFilesReader.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Format.h"

#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace Quandrel::Games {

Bytes AndroidPackedFilesReader::Read(const std::string& path) {
    constexpr std::chrono::duration<double> Timeout(10);

    // The task owns the resolved path, so a detached thread uses nothing of this frame; an error
    // in the read travels through the future.
    std::packaged_task<Bytes()> read([file = Engine::Resources::PathOf(path)] { return QdFile::ReadAllBytes(file); });
    std::future<Bytes> bytes = read.get_future();
    std::thread reader(std::move(read));

    if (bytes.wait_for(Timeout) == std::future_status::timeout) {
        reader.detach(); // a read that hangs cannot be called back
        throw QdException(Format("Unable to load file from '{0}'. Timedout after {1:f1} seconds.", path, Timeout.count()));
    }

    // Joined before get, which may rethrow, since destroying a joinable thread terminates the
    // program.
    reader.join();
    return bytes.get();
}

} // namespace Quandrel::Games
