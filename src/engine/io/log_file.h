#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"

namespace paxhaven {

/// Copies the log, with the time of each line, to "paxhaven.log" in a folder for as long as it lives.
/// The log of the run before is kept as "paxhaven-previous.log".
class [[nodiscard]] LogFile {
public:
    /// Throws IoError.
    explicit LogFile(const std::filesystem::path& folder);

private:
    void Write(const LogEntry& entry);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
    LogListener _listener;
};

}  // namespace paxhaven
