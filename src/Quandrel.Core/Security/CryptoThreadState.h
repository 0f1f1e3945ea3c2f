#pragma once

namespace Quandrel {

/// Frees what the cryptography library keeps for the calling thread, which it makes again if the thread uses it later. The
/// library's own clean-up at exit frees only what it keeps for threads that have ended, so a thread that is kept for other
/// work and may outlive it calls this after each piece of work that hashes or encrypts.
void ReleaseCryptoThreadState();

} // namespace Quandrel
