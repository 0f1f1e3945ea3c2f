#pragma once

#include "Assets/Files.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Assets {

/// A digest of the pieces and of where one ends and the next begins, as hexadecimal text.
std::string Hash(const std::vector<std::string_view>& pieces);

/// Keeps what is slow to make under the hash of all that it is made from. Any number of threads and checkouts may share one.
class Cache {
public:
    explicit Cache(Path folder) : folder(std::move(folder)) {}

    /// The folder in the user's cache.
    static Path DefaultFolder();

    /// The bytes kept under the key, made and kept first when there are none.
    std::string Get(const std::string& key, const std::function<std::string()>& make) const;

private:
    Path folder;
};

} // namespace Quandrel::Assets
