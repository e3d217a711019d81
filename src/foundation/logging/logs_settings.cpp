#include "foundation/logging/logs_settings.h"

#include "engine/assets/assets.h"
#include "engine/tasks/threads.h"

namespace paxhaven {
namespace {

// A worker cannot load the asset, and may be the first to write.
const FrameHook loadAtStart(FramePhase::Input, [] { LogsSettings::Table(); });

}  // namespace

REFLECT(LogConstants, Introduce, Separate, Cut);
REFLECT(LogConfig, Key, TagName, TagColor, Displayability, Isolated);
REFLECT(LogsSettings, Constants, Configs);

std::shared_ptr<const LogTable> LogsSettings::Table() {
    if (auto table = LogTable::Current(); table || !MainThread::IsCurrent()) return table;
    Assets::Find<LogsSettings>("LogsSettings");
    return LogTable::Current();
}

void LogsSettings::OnLoad() {
    LogTable::SetCurrent(std::make_shared<LogTable>(Constants, Configs));
}

}  // namespace paxhaven
