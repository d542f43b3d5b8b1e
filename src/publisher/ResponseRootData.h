#pragma once
// The envelope of a publisher server answer: a status code and its data. Declared for the
// reward-box manager; nothing fills or reads it yet.

#include <cstdint>

#include "publisher/ResponseData.h"

struct ResponseRootData {
    std::int32_t code = 0;
    ResponseData data;
};
