#pragma once

#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Json/JsonFields.h"
#include "Quandrel.Core/Text/Enum.h"

#include <string>

/// What travels between the game and the game service.
namespace Quandrel::Games::Vtx::Contracts {

BOOST_DEFINE_ENUM_CLASS(QdSendStatus, Success, Fail)

/// Why the service refused a call.
struct ErrorDto {
    std::string Code;
    std::string Message;
    Json Meta;

    std::string ToString() const;

    bool operator==(const ErrorDto&) const = default;

    QD_JSON_FIELDS(Code, Message, Meta)
};

/// The body of every reply with a success status: the procedure's response record, or an ErrorDto.
struct QdSend {
    Json Data;
    QdSendStatus Status = QdSendStatus::Success;

    static QdSend Success(Json data);
    static QdSend Fail(const ErrorDto& error);

    QD_JSON_FIELDS(Data, Status)
};

} // namespace Quandrel::Games::Vtx::Contracts
