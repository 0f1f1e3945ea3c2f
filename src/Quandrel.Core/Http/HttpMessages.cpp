/*
 * Fills in outgoing requests and their header fields, and turns a reply's status code into a name.
 * Set hands its field on to Add, so the one check there covers both ways in. Get and PostJson rely
 * on the defaults of HttpRequest for whatever they leave out.
 */
#include "Quandrel.Core/Http/HttpMessages.h"

#include "Quandrel.Core/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Quandrel {

void HttpHeaders::Add(std::string name, std::string value) {
    // The length is given because a view made from the bare literal would end before the NUL,
    // which must be refused too.
    constexpr std::string_view LineBreaks("\r\n\0", 3);
    if ((name + value).find_first_of(LineBreaks) != std::string::npos) {
        throw std::invalid_argument("An HTTP header must not contain a line break.");
    }
    fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value) {
    // Removes all fields of that name in any case, and Add then appends the new one: setting
    // "accept" over "Accept", "Host" leaves "Host", "accept".
    std::erase_if(fields, [&name](const Field& field) { return EqualsIgnoringCase(field.first, name); });
    Add(std::move(name), std::move(value));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(fields, [name](const Field& field) { return EqualsIgnoringCase(field.first, name); });
    return found != fields.end() ? std::optional(found->second) : std::nullopt;
}

HttpRequest HttpRequest::Get(std::string uri) {
    return {.Uri = std::move(uri)};
}

HttpRequest HttpRequest::PostJson(std::string uri, std::string json) {
    HttpRequest request{.Method = "POST", .Uri = std::move(uri), .Body = std::move(json)};
    // Without a body the request stays a POST but names no content type.
    if (!request.Body.empty()) {
        request.Headers.Add("Content-Type", "application/json; charset=utf-8");
    }
    return request;
}

std::string HttpResponse::StatusName() const {
    static const std::map<int, std::string> names{
        {200, "OK"},
        {201, "Created"},
        {204, "NoContent"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {422, "UnprocessableEntity"},
        {426, "UpgradeRequired"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {507, "InsufficientStorage"},
    };

    const auto found = names.find(StatusCode);
    // 404 gives "NotFound", while 418 is not in the table and gives "418".
    return found != names.end() ? found->second : std::to_string(StatusCode);
}

ReplyTooLongException::ReplyTooLongException()
    : HttpRequestException(
          fmt::format("The reply is longer than {} MiB, more than any that is read.", HttpResponse::MaxBodyBytes >> 20U)) {}

} // namespace Quandrel
