#pragma once

#include <string>

namespace paxhaven {

/// Who the game is. The addresses of its store page and its community are service settings.
struct ApplicationInfo {
    static constexpr char Domain[] = "org.paxhaven.game";
    static constexpr char SupportAddress[] = "support@paxhaven.example";
};

}  // namespace paxhaven
