#pragma once

/// Lists the fields of a record, in the order they are written, for JsonConvert to both read and write.
/// A record whose JSON names differ from its fields' writes the function out:
///     void JsonFields(auto& field) { field("C", Count); field("TR", TotalRevenue); }
#define QD_JSON_FIELDS(...)                                                                                                      \
    void JsonFields(auto& field) {                                                                                               \
        field.Each(#__VA_ARGS__, __VA_ARGS__);                                                                                   \
    }
