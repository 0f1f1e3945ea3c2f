#pragma once

#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel {

/// A vector as {"x", "y", "z"}. A component that is missing or no number reads as zero.
template <>
struct JsonConverter<QdVector3> {
    static Json Write(QdVector3 vector, const JsonSettings& = {}) {
        return Json::Object({{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
    }

    static QdVector3 Read(const Json& json) {
        if (!json.IsObject()) {
            throw JsonException("A vector must be a JSON object.");
        }

        const auto component = [&](std::string_view name) { return static_cast<float>(As_double(json.Find(name))); };
        return {component("x"), component("y"), component("z")};
    }
};

using QdVector3JsonConverter = JsonConverter<QdVector3>;

} // namespace Quandrel
