#pragma once

#include "Quandrel.Core/Http/HttpMessages.h"

namespace Quandrel::Games::Vtx::Desktop {

class StateFolder;
struct ServerRequest;

/// The four backup functions and the telemetry function. A cloud copy belongs to the device that last wrote or restored it.
namespace CloudFunctions {

/// Throws FormatException for a body that cannot be read.
HttpResponse Serve(const ServerRequest& request, const StateFolder& folder);

/// A well-formed "no".
HttpResponse Refuse();

} // namespace CloudFunctions

} // namespace Quandrel::Games::Vtx::Desktop
