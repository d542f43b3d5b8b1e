#pragma once
// Where and when a publisher server says the device is. Declared for the reward-box manager;
// nothing fills or reads it yet.

#include <string>

struct ResponseData {
    std::string country;
    std::string province;
    std::string city;
    std::string ip;
    std::string server_time;
};
