#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <memory>
#include <string>
#include <string_view>

struct evp_mac_ctx_st;

namespace Quandrel {

/// HMAC-SHA256 under one key, which it takes in once: each hash goes on from a copy of the keyed state, rather than looking
/// the algorithm up and taking the key in again, which came to half of what hashing a stored entry's name cost. One object
/// is used by one thread at a time.
class HmacSha256 {
public:
    explicit HmacSha256(ByteView key);

    /// The 32 bytes of the hash.
    Bytes Hash(ByteView buffer) const;
    /// The hash of a text as 64 hexadecimal digits, which is how stored files are named.
    std::string HexHash(std::string_view text) const;

private:
    struct Free {
        void operator()(evp_mac_ctx_st* context) const;
    };

    std::unique_ptr<evp_mac_ctx_st, Free> keyed;
};

} // namespace Quandrel
