#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class Sprite;

/// One who speaks in the tutorial's dialogs.
class CharacterInfo final : public ServerUpdatableConfig {
    REFLECTED(CharacterInfo, ServerUpdatableConfig);

public:
    Ref<Sprite> Avatar;
    /// Translation keys.
    std::string NameTerm, JobTitleTerm;
    Ref<Sprite> JobIcon;
};

}  // namespace paxhaven
