#pragma once
#include <string>

/// The fields of a network-address look-up reply, all texts (`countryCode` is the code).
struct Country {
    std::string businessName, businessWebsite, city, continent, country, countryCode, ipName, ipType, isp, lat, lon, org,
        query, region, status;
};
