/*
 * Gives OpenSSL's per-thread clean-up a name free of OpenSSL headers.
 */
#include "Quandrel.Core/Security/CryptoThreadState.h"

#include <openssl/crypto.h>

namespace Quandrel {

void ReleaseCryptoThreadState() {
    OPENSSL_thread_stop();
}

} // namespace Quandrel
