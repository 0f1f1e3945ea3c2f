#pragma once

#include "Infrastructure/Configuration/GameSettings.h"
#include "Quandrel.Core/Http/HttpClient.h"

namespace Quandrel::Games::Vtx::Desktop {

/// The last link of every request's way: the stand-in server for the default addresses, without a port, and the network for
/// any other. The stand-in works on a thread of its own and answers on a later frame.
Ref<IHttpHandler> CreateTransport(Ref<Infrastructure::GameSettings> settings);

} // namespace Quandrel::Games::Vtx::Desktop
