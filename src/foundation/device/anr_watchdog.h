#pragma once

#include "devtools/development_only.h"

namespace paxhaven {

/// Logs every frame that took long enough for the game to seem frozen.
class ANRWatchdog final : public DevelopmentOnlyScript {
    REFLECTED(ANRWatchdog, DevelopmentOnlyScript);

public:
    static constexpr int MillisecondsForANR = 2000;

private:
    void Update() override;

    double _previousFrameTime = 0;
};

}  // namespace paxhaven
