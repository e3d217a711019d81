#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

/// A buildable's name and looks. An airport may give it a default skin of its own.
class BuildableViewInfo final : public ServerUpdatableConfig {
    REFLECTED(BuildableViewInfo, ServerUpdatableConfig);

public:
    const std::string& NameKey() const { return _nameKey; }
    // TODO(airport): _defaultSkin, _skins and _remoteSkins, and the searches among them.

private:
    void CheckContent(ContentCheck& check) const override;

    std::string _nameKey;
};

}  // namespace paxhaven
