#pragma once

#include "Engine/Platform/Resources.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Engine {

/// What has been worked out from the files that come with the game, by resource path, once for each: the files do not change
/// while the game runs, so a screen made anew finds its files again without a look at the disk. A change of the folder that
/// holds them forgets it all. Any thread may ask, and each path is worked out once, under the lock.
template <class Found>
class FoundResources {
public:
    /// What was found for the path before, or else what `find` finds for it now, which is kept unless it is none.
    template <class Find>
    std::optional<Found> Get(std::string_view resourcePath, const Find& find) {
        const std::lock_guard lock(mutex);
        if (root != Resources::Root().native()) {
            found.clear();
            root = Resources::Root().native();
        }
        if (const auto known = found.find(resourcePath); known != found.end()) {
            return known->second;
        }
        std::optional<Found> made = find(resourcePath);
        if (!made) {
            return std::nullopt;
        }
        return found.emplace(std::string(resourcePath), std::move(*made)).first->second;
    }

private:
    std::mutex mutex;
    std::string root;
    std::map<std::string, Found, std::less<>> found;
};

} // namespace Quandrel::Engine
