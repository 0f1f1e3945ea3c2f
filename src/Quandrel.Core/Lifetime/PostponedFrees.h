#pragma once

#include <cstddef>
#include <limits>

namespace Quandrel {

/// While one lives, an object whose last reference goes on this thread is not freed at once but queued for `FreePostponed`,
/// in the order in which its references went. It spreads the freeing of a torn-down scene over frames. Scopes nest.
class PostponingFrees {
public:
    PostponingFrees();
    PostponingFrees(const PostponingFrees&) = delete;
    PostponingFrees& operator=(const PostponingFrees&) = delete;
    ~PostponingFrees();
};

/// Frees the objects that this thread postponed, the oldest first, each on its own: what one held joins the back of the
/// queue. Stops when none are left, true, or once it has freed `most` of them, false.
bool FreePostponed(std::size_t most = std::numeric_limits<std::size_t>::max());

/// How many objects this thread has queued and not yet freed.
std::size_t PostponedFreesLeft();

} // namespace Quandrel
