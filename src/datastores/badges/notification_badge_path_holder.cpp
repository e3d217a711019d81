/*
 * Wraps the string of a shared reactive variable in an optional that is filled each time, so an
 * empty string comes out as the empty path, not as nothing.
 */
#include "datastores/badges/notification_badge_path_holder.h"

namespace paxhaven {

REFLECT(NotificationBadgePathHolder, _path);

ReadOnlyReactiveProperty<std::optional<std::string>> NotificationBadgePathHolder::BadgePath() const {
    return ToReactiveProperty(_path->Property().Select([](const std::string& path) { return std::optional(path); }));
}

}  // namespace paxhaven
