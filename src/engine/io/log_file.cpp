/*
 * Writes log entries as time-stamped lines to a file that starts empty for each LogFile, the
 * previous one being renamed aside first.
 */
#include "engine/io/log_file.h"

#include "engine/core/date_time.h"
#include "engine/io/file.h"

namespace paxhaven {
namespace {

/// An error repeated on every frame must not fill the disk.
constexpr long kMaxBytes = 32 << 20;

std::FILE* OpenAfresh(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "paxhaven.log";
    // Must precede the open, which would empty the old log. On a first run there is none, and the
    // error is ignored.
    std::error_code ignored;
    std::filesystem::rename(path, folder / "paxhaven-previous.log", ignored);
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (!file) throw IoError("Cannot write " + path.string());
    return file;
}

}  // namespace

// The listener is declared after the file, so it starts once the file is open and ends before it
// closes.
LogFile::LogFile(const std::filesystem::path& folder)
    : _file(OpenAfresh(folder), std::fclose), _listener([this](const LogEntry& entry) { Write(entry); }) {}

void LogFile::Write(const LogEntry& entry) {
    if (std::ftell(_file.get()) > kMaxBytes) return;
    // Indexed by the entry's type, so the names must keep the order of that enum's values.
    constexpr std::array kLevels{"exception", "error", "assertion", "warning", "info"};
    const DateTime now = WallClock::UtcNow();
    const std::string line = fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}Z {}: {}\n", now.Year(), now.Month(),
                                         now.Day(), now.Hour(), now.Minute(), now.Second(), now.Millisecond(),
                                         kLevels[static_cast<std::size_t>(entry.type)], entry.message);
    std::fputs(line.c_str(), _file.get());
    // The last lines before a crash are the ones that matter.
    std::fflush(_file.get());
}

}  // namespace paxhaven
