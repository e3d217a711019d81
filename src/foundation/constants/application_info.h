#pragma once

#include <string>

namespace paxhaven {

/// Where the game and its community are found. The game is not published yet, so the links lead to example hosts.
struct ApplicationInfo {
    static constexpr char Domain[] = "org.paxhaven.game";
    static constexpr char AppStoreId[] = "1000000000";
    static constexpr char SupportAddress[] = "support@paxhaven.example";
    static constexpr char DiscordUrl[] = "https://community.paxhaven.example/invite";

    static std::string AndroidStoreUrl() { return std::string("https://store.paxhaven.example/details?id=") + Domain; }
    static std::string IOSStoreUrl() { return std::string("https://store.paxhaven.example/app/id") + AppStoreId; }
};

}  // namespace paxhaven
