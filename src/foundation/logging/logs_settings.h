#pragma once

#include "engine/assets/asset.h"
#include "foundation/logging/log_table.h"

namespace paxhaven {

/// The log categories' tags and levels. Loading the asset puts them in force.
class LogsSettings final : public Asset {
    REFLECTED(LogsSettings, Asset);

public:
    /// The settings in force, or null. While there are none, a call on the main thread loads the asset.
    static std::shared_ptr<const LogTable> Table();

private:
    void OnLoad() override;

    LogConstants Constants;
    std::vector<LogConfig> Configs;
};

}  // namespace paxhaven
