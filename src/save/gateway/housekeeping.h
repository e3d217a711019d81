#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace paxhaven {

class DatabaseUserSave;

/// Keeps the save from growing without end.
namespace Housekeeping {

/// Of the file's pages, one must be free for the loading to vacuum it.
constexpr int kVacuumedShare = 10;

/// Runs at each load of an airport, before anything is restored. It deletes old flights and contracts, folds old
/// financial operations and gives the space back, once there is enough to give: a vacuum writes the whole file again,
/// through the log, and the next writes take free pages again. A file of other pages than the save's is vacuumed
/// whatever it has free.
void RemoveOldData(DatabaseUserSave& save, int daysToKeep);
/// Those of all airports that ended before `limit`.
void RemoveOldContracts(DatabaseUserSave& save, std::int64_t limit);
/// With their flights and everything else that hangs on them.
void RemoveContracts(DatabaseUserSave& save, const std::vector<std::string>& contractIds);

/// The first second of that moment's UTC month.
std::int64_t MonthStart(std::int64_t unixSeconds);

}  // namespace Housekeeping

}  // namespace paxhaven
