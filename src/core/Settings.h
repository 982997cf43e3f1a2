#pragma once

#include <cstdint>
#include <string>

// Everything the host decides for the core.
struct Settings {
    std::string serverUrl;  // ends in "/"
    std::string chatAddress = "127.0.0.1";
    uint16_t chatPort = 21001;
    std::string storePage;
    std::string communityPageEnglish;
    std::string communityPageKorean;
    std::string supportAddress;
};

extern Settings g_Settings;
