#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"

namespace paxhaven {

/// A component that tells the badges on and beneath its object which item they stand for.
class INotificationBadgePathHolder {
public:
    /// Nothing until it is known. The empty path is the whole tree. (`Path` is taken by every Object.)
    virtual ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const = 0;

protected:
    ~INotificationBadgePathHolder() = default;
};

/// The same for a badge that adds up several items.
class INotificationBadgePathListHolder {
public:
    virtual ReadOnlyReactiveProperty<std::vector<std::string>> PathList() const = 0;

protected:
    ~INotificationBadgePathListHolder() = default;
};

}  // namespace paxhaven
