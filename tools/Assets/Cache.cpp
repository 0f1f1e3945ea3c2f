/*
 * Keeps made bytes in files named by their key, and derives such keys from the inputs by hashing.
 * A caller hashes what a result depends on and passes that key with a function that makes the
 * result, which runs only when the file does not exist.
 */
#include "Assets/Cache.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Quandrel::Assets {

std::string Hash(const std::vector<std::string_view>& pieces) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    // Each piece is preceded by its size, so that "ab", "c" and "a", "bc" give different digests.
    for (const std::string_view piece : pieces) {
        const size_t size = piece.size();
        EVP_DigestUpdate(context.get(), &size, sizeof size);
        EVP_DigestUpdate(context.get(), piece.data(), size);
    }

    // Half of a SHA-256 digest, which prints as 32 hexadecimal digits.
    constexpr int KeptBytes = 16;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + KeptBytes, ""));
}

Path Cache::DefaultFolder() {
    if (const char* folder = std::getenv("XDG_CACHE_HOME")) {
        return Path(folder) / "spinzy/assets";
    }
    if (const char* home = std::getenv("HOME")) {
        return Path(home) / ".cache/spinzy/assets";
    }
    return std::filesystem::current_path() / "asset-cache";
}

std::string Cache::Get(const std::string& key, const std::function<std::string()>& make) const {
    // The key's first two characters name a subfolder, which keeps single folders small: "ab12"
    // lies in "ab/ab12".
    const Path file = folder / key.substr(0, 2) / key;
    if (std::filesystem::exists(file)) {
        return ReadFile(file);
    }

    // If making throws, nothing is written and the next call tries again.
    std::string bytes = make();
    WriteFile(file, bytes);
    return bytes;
}

} // namespace Quandrel::Assets
