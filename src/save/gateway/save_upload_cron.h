#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class BackendSaveUploadCronConfig;

/// Asks for the save to be uploaded at regular times, and for a backup after each catch-up.
class SaveUploadCron final : public Behaviour {
    REFLECTED(SaveUploadCron, Behaviour);

    void OnCreate() override;

    Ref<BackendSaveUploadCronConfig> _config;
};

}  // namespace paxhaven
