#!/usr/bin/env bash
# tests/play/kill/migrations.sh PAXHAVEN-PLAY KILLS FOLDER [SEED]: starts the game each time on a fresh copy of a save
# from before the latest migrations (tests/save/migrations/fixtures/several_airports.db) and kills it (SIGKILL) at a
# random moment of those migrations. The next start, on what the kill left, must find a save that passes SQLite's full
# check and loads, and after it the save must hold every migration's record and each repair exactly once. A kill that
# leaves some records missing has cut the migrations short; with three kills or more, one must.
# Every other start's copy holds a hundred thousand missions of the winter event, which its reset (a migration that
# logs its failure and is recorded all the same) deletes: those kills fall inside that reset. The others' copies hold
# as many wear values, which the rebuild of the tables that lose their foreign keys copies: those kills fall inside
# that rebuild. With two kills or more, each of the two must be cut once. The starts' scripts and logs stay in FOLDER.
set -euo pipefail

[ $# -ge 3 ] || { sed -n 2,10p "$0" >&2; exit 2; }
play=$(realpath "$1")
kills=$2
folder=$(realpath -m "$3")
RANDOM=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
fixture=$here/../../save/migrations/fixtures/several_airports.db
[[ $kills =~ ^[0-9]+$ ]] || { echo "migrations.sh: KILLS is a number" >&2; exit 2; }

rm -rf "$folder"
mkdir -p "$folder"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
total=109

harness=migrations.sh
# shellcheck source=common.sh
. "$here/common.sh"

records() {
    sqlite3 "$1" 'SELECT count(*) FROM upgrades_done'
}

# The migrations that the fixture lacks, in their running order: the first whose record a kill left missing was running.
pending=(FashionsFix RemoveChristmasFactoryFromInventory ResetChristmas2025 AddAirlineEventTable SkipTimeShop
    AddConsumableTable RemoveForeignKeys SavesCleaning AddShopGrantTable)
winter=$folder/winter.db
cp "$fixture" "$winter"
sqlite3 "$winter" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
    INSERT INTO completed_mission SELECT 'event_mission_christmas_' || i, 1 FROM n"
wear=$folder/wear.db
cp "$fixture" "$wear"
sqlite3 "$wear" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
    INSERT INTO wear_value SELECT NULL, 'flight_of_the_past_' || i, 'Runway', 1 FROM n"
wears=$(sqlite3 "$wear" 'SELECT count(*) FROM wear_value')

running() {
    local name
    for name in "${pending[@]}"; do
        [ "$(sqlite3 "$1" "SELECT count(*) FROM upgrades_done WHERE name = '$name'")" -eq 0 ] && { echo "$name"; return; }
    done
    echo none
}

# The content lacks the winter airlines, whose reset says so.
printf 'expect-error "Failed to find airline"\nwait-ready\n' >"$folder/first.play"
# A start that runs the reset again hears it again.
printf 'allow-error "Failed to find airline"\nexpect-sound-save\nwait-ready\nexpect-sound-save\n' >"$folder/again.play"

cut=0
cuts=" "
for kill in $(seq "$kills"); do
    data=$folder/data-$kill
    mkdir -p "$data"
    if [ $((kill % 2)) -eq 1 ]; then cp "$winter" "$data/UserSave.db"; else cp "$wear" "$data/UserSave.db"; fi
    log=$folder/kill-$kill.log
    : >"$log"
    "$play" "$folder/first.play" --phases --data-dir "$data" --out "$folder/pictures-$kill" >"$log" 2>&1 &
    game=$!
    until grep -q '^phase migration' "$log"; do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.002
    done
    delay=$(((RANDOM * 32768 + RANDOM) % 12))
    sleep "0.$(printf %03d "$delay")"
    kill -KILL "$game" 2>/dev/null || true
    status=0
    wait "$game" 2>/dev/null || status=$?
    [ "$status" -eq 137 ] || fail "start $kill ended with status $status before its kill" "$log"
    # A kill in a transaction leaves its journal, which the next opening rolls back, and the commits before it may be
    # in the write-ahead log: read a copy of all three.
    cp "$data/UserSave.db" "$folder/left-$kill.db"
    for beside in -journal -wal; do
        if [ -e "$data/UserSave.db$beside" ]; then cp "$data/UserSave.db$beside" "$folder/left-$kill.db$beside"; fi
    done
    left=$(records "$folder/left-$kill.db")
    [ "$left" -lt "$total" ] && cut=$((cut + 1))
    inside=$(running "$folder/left-$kill.db")
    cuts="$cuts$inside "

    log=$folder/again-$kill.log
    "$play" "$folder/again.play" --phases --data-dir "$data" --out "$folder/pictures-$kill" >"$log" 2>&1 ||
        fail "the save that kill $kill left failed its checks" "$log"
    [ "$(sqlite3 "$data/UserSave.db" 'PRAGMA integrity_check')" = ok ] || fail "kill $kill damaged the save" "$log"
    after=$(records "$data/UserSave.db")
    [ "$after" -eq "$total" ] || fail "after kill $kill the save holds $after records, not $total" "$log"
    [ "$(sqlite3 "$data/UserSave.db" "SELECT count(*) FROM upgrades_done WHERE name = 'FashionsFix'")" -eq 1 ] ||
        fail "after kill $kill a migration was recorded twice" "$log"
    fixed=$(sqlite3 "$data/UserSave.db" "SELECT count(*) FROM equipment_upgrade WHERE upgrade_id LIKE '%fashion''s'")
    [ "$fixed" -eq 0 ] || fail "after kill $kill the misspelt upgrade id is still there" "$log"
    reset=$(sqlite3 "$data/UserSave.db" "SELECT count(*) FROM completed_mission WHERE objective_id LIKE '%mission_christmas%'")
    [ "$reset" -eq 0 ] || fail "after kill $kill the winter event's missions are still there" "$log"
    if [ $((kill % 2)) -eq 0 ]; then
        [ "$(sqlite3 "$data/UserSave.db" 'SELECT count(*) FROM wear_value')" -eq "$wears" ] ||
            fail "after kill $kill the wear values are not each there once" "$log"
    fi
    echo "kill $kill: ${delay} ms into the migrations, $left of $total records left, inside $inside"
done
echo "migrations cut short by $cut of $kills kills"
if [ "$kills" -ge 3 ] && [ "$cut" -eq 0 ]; then
    echo "migrations.sh: no kill cut the migrations short" >&2
    exit 1
fi
if [ "$kills" -ge 2 ]; then
    for name in ResetChristmas2025 RemoveForeignKeys; do
        [[ $cuts == *" $name "* ]] || { echo "migrations.sh: no kill fell inside $name" >&2; exit 1; }
    done
fi
