#pragma once

#include "save/migrations/migration.h"

/// Rebalanced airline passes, replayed seasonal events and the daily-reward calendars.
namespace paxhaven::ResetMigrations {

PAXHAVEN_MIGRATION(ResetProsperityAndOdysseiaMigration);
PAXHAVEN_MIGRATION(ResetGluckOutbackFastTravelJurassicPaxAirlinePassesMigration);
PAXHAVEN_MIGRATION(ResetWorldwideMigration);
PAXHAVEN_MIGRATION(ResetRyokoMigration);
PAXHAVEN_MIGRATION(ResetOrientMigration);
PAXHAVEN_MIGRATION(ResetZadezarMigration);
PAXHAVEN_MIGRATION(CreateDailyRewardsTableMigration);
PAXHAVEN_MIGRATION(CreateChristmasCalendarTableMigration);
PAXHAVEN_MIGRATION(CreateDailyRewardsAdsTableMigration);
PAXHAVEN_MIGRATION(ResetChristmasRewardsMigration);
PAXHAVEN_MIGRATION(ResetChristmasRewardsMigration2024);
PAXHAVEN_MIGRATION(EventCalendarMigration);
PAXHAVEN_MIGRATION(ResetChristmas2025);
/// For "rederavede" twice; later, for every airport.
PAXHAVEN_MIGRATION(ResetRederavede);
PAXHAVEN_MIGRATION(ResetChristmas);
PAXHAVEN_MIGRATION(ResetRederavede2025);

}  // namespace paxhaven::ResetMigrations
