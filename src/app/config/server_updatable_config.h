#pragma once

#include "engine/assets/asset.h"

namespace paxhaven {

class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual const std::string& Id() const = 0;
};

/// The base of nearly all configuration. Saves and remote data refer to an asset by its id, so an id never changes.
class ServerUpdatableConfig : public Asset, public IIdentifier {
    REFLECTED(ServerUpdatableConfig, Asset);

public:
    const std::string& Id() const final { return _id; }

private:
    std::string _id;
};

/// The first of `configs` with that id, or an empty reference.
template <class Range>
auto FindById(const Range& configs, std::string_view id) {
    const auto found = std::ranges::find_if(configs, [&](const auto& config) { return config->Id() == id; });
    return found == configs.end() ? nullptr : *found;
}

}  // namespace paxhaven
