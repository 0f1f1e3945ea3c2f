/*
 * Builds the reply envelope so that payload and status are set together: Success takes JSON that
 * is ready, Fail turns the ErrorDto into JSON itself.
 */
#include "Common.Contracts/QdSend.h"

#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Text/Format.h"

#include <utility>

namespace Quandrel::Games::Vtx::Contracts {

std::string ErrorDto::ToString() const {
    return Format("ErrorDto {{ Code = {0}, Message = {1}, Meta = {2} }}", Code, Message, Meta.ToString());
}

QdSend QdSend::Success(Json data) {
    return {std::move(data), QdSendStatus::Success};
}

QdSend QdSend::Fail(const ErrorDto& error) {
    return {ToJson(error), QdSendStatus::Fail};
}

} // namespace Quandrel::Games::Vtx::Contracts
