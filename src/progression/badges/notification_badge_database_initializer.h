#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Opens the file of seen badges, and writes it out when the player leaves.
class NotificationBadgeDatabaseInitializer final : public Behaviour {
    REFLECTED(NotificationBadgeDatabaseInitializer, Behaviour);

public:
    static std::filesystem::path DatabasePath();
    static void DeleteDatabase();

private:
    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace paxhaven
