#!/usr/bin/env bash
# tests/save/migrations/make_fixtures.sh PAXHAVEN-PLAY: remakes the saves of older layouts in fixtures/ with sqlite3.
#
# Each migration's own fixture, fixtures/<MigrationId>.sql, holds the tables that the migration reads or writes as
# they stood just before it, worked back from today's tables by undoing that migration and the later ones, with a few
# rows that show its cases; the tests load it into an empty file, as this script does.
#
# The chains, which the scripted player loads and plays (tests/play/chains):
# - oldest.db: oldest_layout.sql, today's tables less every table and column that a migration adds and plus the tables
#   that the migrations rename or drop (pax, notifications, history, the old inventory and currency, wear_value), and
#   the small single-airport game of oldest_game.sql.
# - before_airports.db: before_airports.sql, a single-airport game at Beauvais in the layout that stood just before the
#   conversion to several airports. Its tables are those that the migrations before it leave the oldest
#   layout with, its records those of those migrations, and its game the oldest one's, moved on: a second ramp with its
#   boarding desk, more money and experience.
# - several_airports.db: a game of today begun at the airport of id 1 and played for an hour (new_game.play), whose
#   file is then taken back to the layout that stood before the data repairs: the tables of the seven last migrations
#   are dropped, the column that the archiving adds to "date" is removed, "wear_value" is put back with its foreign
#   key, a misspelt upgrade id is written and the eight records are deleted.
set -euo pipefail

[ $# -eq 1 ] || { sed -n 2,22p "$0" >&2; exit 2; }
play=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A small file: few pages, no free ones.
finish() {
    sqlite3 "$1" 'PRAGMA page_size = 1024; VACUUM;'
}

for sql in "$fixtures"/*.sql; do
    case $(basename "$sql") in oldest_layout.sql | oldest_game.sql | before_airports.sql) continue ;; esac
    db=$work/$(basename "$sql" .sql).db
    grep -v '^--' "$sql" | sqlite3 -bail "$db"
done
echo "each migration's fixture loads"

rm -f "$fixtures/oldest.db"
{ echo 'PRAGMA page_size = 1024;'; cat "$fixtures/oldest_layout.sql" "$fixtures/oldest_game.sql"; } |
    sqlite3 -bail "$fixtures/oldest.db"
finish "$fixtures/oldest.db"

rm -f "$fixtures/before_airports.db"
grep -v '^--' "$fixtures/before_airports.sql" | sqlite3 -bail "$fixtures/before_airports.db"
finish "$fixtures/before_airports.db"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$play" "$here/new_game.play" --data-dir "$work/data" \
    --out "$work/pictures" >"$work/new_game.log" 2>&1 || { tail -n 20 "$work/new_game.log" >&2; exit 1; }
several=$fixtures/several_airports.db
cp "$work/data/UserSave.db" "$several"
sqlite3 -bail "$several" <<'SQL'
PRAGMA foreign_keys = OFF;
DROP TABLE consumable;
DROP TABLE skip_time_shop;
DROP TABLE airline_event;
DROP TABLE shop_grant;
ALTER TABLE date DROP COLUMN financial_operations_archiving_month;
CREATE TABLE "wear_value" ("contract_id" TEXT REFERENCES "contract" ("contract_id"), "flight_id" TEXT,
  "equipment_type" TEXT, "wear_value" INTEGER);
INSERT INTO equipment_upgrade
  SELECT buildable_uid, 'shop_speed_info_06_fashion''s', 0, 1 FROM shop LIMIT 1;
INSERT INTO buildable_inventory VALUES ('christmas_factory', 1, 1);
DELETE FROM upgrades_done WHERE name IN ('FashionsFix', 'RemoveChristmasFactoryFromInventory', 'ResetChristmas2025',
  'AddAirlineEventTable', 'SkipTimeShop', 'AddConsumableTable', 'RemoveForeignKeys', 'SavesCleaning',
  'AddShopGrantTable');
SQL
finish "$several"
ls -l "$fixtures"/*.db
