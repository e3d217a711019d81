#pragma once

#include <functional>

#include "datastores/sql/database.h"

/// Repairs that several migrations make.
namespace paxhaven::MigrationUtils {

void AddColumn(Database& database, const std::string& table, const sql::Column& column);
/// Runs the work; a failure is logged after the text and the migration goes on, recorded as done.
void LogFailure(std::string_view failure, const std::function<void()>& work);

void ReplaceTextElementInColumn(Database& database, const std::string& table, const std::string& column,
                                std::string_view oldText, std::string_view newText);
void ReplaceBuildableTemplateId(Database& database, const std::string& table, std::string_view oldId,
                                std::string_view newId);
void ReplaceShopTemplateId(Database& database, std::string_view oldId, std::string_view newId);
void DeleteDeprecatedMission(Database& database, std::string_view missionId);
/// Puts the placed buildables that match back into the inventory, as it was before there were several airports.
void StashBuildable(Database& database, const std::string& table, std::string_view buildableId,
                    const sql::Where& condition);

}  // namespace paxhaven::MigrationUtils
