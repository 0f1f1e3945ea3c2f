/*
 * Answers one request in the way that the conditions ask. The kind of request picks which of the
 * two behaviours applies. A bare status is returned at once; only Succeed and Oversized open the
 * state folder and carry the request out. Standard exceptions thrown there become status codes
 * instead of leaving Handle.
 */
#include "Client.Platforms.Desktop/Server/StandInServer.h"

#include "Client.Platforms.Desktop/Server/CloudFunctions.h"
#include "Client.Platforms.Desktop/Server/GameServiceEndpoint.h"
#include "Client.Platforms.Desktop/Server/ServerRequest.h"
#include "Client.Platforms.Desktop/Server/StateFolder.h"
#include "Quandrel.Core/Http/HttpMessages.h"
#include "Quandrel.Core/Http/HttpStatus.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

HttpResponse Serve(const ServerRequest& request, const std::filesystem::path& path, LeagueScenario scenario) {
    try {
        // Made inside the try, so that a folder that cannot be opened also gives a 500. It lives
        // until the reply is built, so the whole request runs under one lock.
        const StateFolder folder(path);
        return request.IsProcedureCall() ? GameServiceEndpoint::Serve(request, folder, scenario)
                                         : CloudFunctions::Serve(request, folder);
    } catch (const FormatException&) {
        return {.StatusCode = HttpStatus::BadRequest};
    } catch (const std::exception&) {
        return {.StatusCode = HttpStatus::InternalServerError};
    }
}

HttpResponse Oversize(HttpResponse response) {
    // The padding alone is as long as the limit, so a body with even one byte of its own ends up
    // over it.
    response.Body.append(HttpResponse::MaxBodyBytes, ' ');
    return response;
}

} // namespace

StandInServer::Reply StandInServer::Handle(const HttpRequest& received, const ServerConditions& conditions) const {
    const ServerRequest request{received};
    const ServerBehaviour& behaviour = request.IsProcedureCall() ? conditions.Service : conditions.Functions;
    if (const int* status = std::get_if<int>(&behaviour)) {
        return HttpResponse{.StatusCode = *status};
    }

    switch (std::get<ServerMood>(behaviour)) {
    case ServerMood::Succeed: return Serve(request, folder, conditions.League);
    case ServerMood::Refuse: return request.IsProcedureCall() ? GameServiceEndpoint::Refuse() : CloudFunctions::Refuse();
    case ServerMood::Malformed: return HttpResponse{.Body = "<html><body>Log in to use this network.</body></html>"};
    // The request is carried out as usual, so what it changes stays changed although the reply is
    // too long.
    case ServerMood::Oversized: return Oversize(Serve(request, folder, conditions.League));
    case ServerMood::HangUp: return HangUp();
    case ServerMood::Silent: return Silence();
    }
    std::unreachable();
}

} // namespace Quandrel::Games::Vtx::Desktop
