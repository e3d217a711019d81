/*
 * Ties the badge database to the life of a scene object: creation opens it and loss of focus
 * writes out its pending changes. Opening and deleting share one path, so both act on the same
 * file.
 */
#include "progression/badges/notification_badge_database_initializer.h"

#include "datastores/badges/database_manager.h"
#include "datastores/sql/logs.h"
#include "engine/io/data_folder.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(NotificationBadgeDatabaseInitializer);

std::filesystem::path NotificationBadgeDatabaseInitializer::DatabasePath() {
    return DataFolder::Path() / "NotificationBadges.db";
}

void NotificationBadgeDatabaseInitializer::DeleteDatabase() {
    DatabaseManager::Instance().Delete(DatabasePath());
}

void NotificationBadgeDatabaseInitializer::OnCreate() {
    DatabaseManager::Instance().Init(DatabasePath(), &GetSceneObject(), LoggingLevel::VERBOSE);
}

void NotificationBadgeDatabaseInitializer::OnApplicationFocus(bool hasFocus) {
    // Gaining focus comes through here too and writes nothing.
    if (!hasFocus) DatabaseManager::Instance().WritingPendingChanges();
}

}  // namespace paxhaven
