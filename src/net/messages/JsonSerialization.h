#pragma once

#include <vector>

#include "engine/storage/Records.h"

namespace tuvo {

// Wraps a bare list as the JSON object {"Data": [...]}:
//   Records::ToJson(JsonSerialization<int>{ids});    Records::FromJson<JsonSerialization<int>>(text)
template <class T>
struct JsonSerialization {
    std::vector<T> Data;

    void Describe(engine::Fields& fields) { fields.Add("Data", Data); }
    const std::vector<T>& ToList() const { return Data; }
};

}  // namespace tuvo
