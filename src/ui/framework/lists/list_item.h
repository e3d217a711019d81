#pragma once

#include <cstdint>
#include <string>

// What an item of a list may tell of itself. It must be a ViewModel or an engine object for these to be found.

namespace paxhaven {

struct IViewType {
    virtual ~IViewType() = default;
    /// Chooses the row's template.
    virtual std::uint32_t GetViewType() const = 0;
    bool operator==(const IViewType&) const = default;
};

struct IStableId {
    virtual ~IStableId() = default;
    /// Names the thing that the item describes, whatever its present state.
    virtual std::string StableId() const = 0;
    bool operator==(const IStableId&) const = default;
};

struct ILoadable {
    virtual ~ILoadable() = default;
    virtual bool IsLoading() const = 0;
    bool operator==(const ILoadable&) const = default;
};

}  // namespace paxhaven
