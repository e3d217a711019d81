/*
 * Keeps the log table in force behind one mutex and finds a category's config by key. A caller
 * gets its own shared pointer, so a table it holds survives a later SetCurrent.
 */
#include "foundation/logging/log_table.h"

#include <mutex>

namespace paxhaven {
namespace {

struct CurrentTable {
    std::mutex mutex;
    std::shared_ptr<const LogTable> table;
};

/// Neither reset nor destroyed, so that the last destructors can still write.
CurrentTable& TheCurrent() {
    static auto* current = new CurrentTable;
    return *current;
}

}  // namespace

LogTable::LogTable(LogConstants constants, std::vector<LogConfig> configs)
    : _constants(std::move(constants)), _configs(std::move(configs)) {
    // The map's views and pointers point into _configs, so that vector must stay unchanged for the
    // table's life.
    for (const LogConfig& config : _configs) _byKey[config.Key] = &config;
}

std::shared_ptr<const LogTable> LogTable::Current() {
    const std::scoped_lock lock(TheCurrent().mutex);
    return TheCurrent().table;
}

void LogTable::SetCurrent(std::shared_ptr<const LogTable> table) {
    const std::scoped_lock lock(TheCurrent().mutex);
    TheCurrent().table = std::move(table);
}

const LogConfig* LogTable::Find(std::string_view key) const {
    const auto found = _byKey.find(key);
    return found == _byKey.end() ? nullptr : found->second;
}

}  // namespace paxhaven
