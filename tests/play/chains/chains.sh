#!/usr/bin/env bash
# tests/play/chains/chains.sh PAXHAVEN-PLAY FOLDER: loads each save of an older layout of tests/save/migrations/fixtures
# that the content can play, lets its migrations bring it up to date and plays on with NAME.play. Afterwards the save
# must hold the record of every migration, and a second start on it must run none. The data, logs and pictures stay in
# FOLDER.
#
# The games of the oldest layout and of the layout before the conversion to several airports are single-airport games,
# which the conversion files under the airport "beauvais_airport": they hold Beauvais's buildings. The beginner's game
# is the oldest one with almost no experience, to whom the migrations offer a new start.
set -euo pipefail

[ $# -eq 2 ] || { sed -n 2,9p "$0" >&2; exit 2; }
play=$(realpath "$1")
folder=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../../save/migrations/fixtures

rm -rf "$folder"
mkdir -p "$folder"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
chains=(oldest beginner before_airports several_airports)
for chain in "${chains[@]}"; do
    data=$folder/$chain/data
    mkdir -p "$data"
    if [ "$chain" = beginner ]; then
        cp "$fixtures/oldest.db" "$data/UserSave.db"
        sqlite3 "$data/UserSave.db" 'UPDATE currency SET experience = 10'
    else
        cp "$fixtures/$chain.db" "$data/UserSave.db"
    fi
    # The oldest layout predates the table of records.
    before=$(sqlite3 "$data/UserSave.db" 'SELECT count(*) FROM upgrades_done' 2>/dev/null || echo 0)
    log=$folder/$chain.log
    if ! "$play" "$here/$chain.play" --phases --data-dir "$data" --out "$folder/$chain/pictures" >"$log" 2>&1; then
        echo "chains.sh: $chain.play failed; its log is $log:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
    grep -q '^phase migration' "$log" || { echo "chains.sh: $chain ran no migration" >&2; exit 1; }
    if [ "$chain" = beginner ]; then
        kept=$(sqlite3 "$data/UserSave.db" "SELECT count(*) FROM funnel
            WHERE funnel_id IN ('funnel_tutorial_00_first_contract', 'funnel_tutorial_01_planning_flow_invisible',
                'funnel_tutorial_01_first_landing', 'funnel_tutorial_02_second_ramp') AND completed IN ('True', 'true')")
        [ "$kept" -eq 4 ] || { echo "chains.sh: the beginner kept the game, but the first tutorial is not done" >&2; exit 1; }
    fi
    after=$(sqlite3 "$data/UserSave.db" 'SELECT count(*) FROM upgrades_done')
    [ "$after" -eq 109 ] || { echo "chains.sh: $chain holds $after records of migrations, not 109" >&2; exit 1; }
    # What the content cannot show stays in the save, and its loading may say so again.
    { sed -n 's/^expect-error /allow-error /p' "$here/$chain.play"; printf 'wait-ready\nexpect-sound-save\n'; } \
        >"$folder/$chain-again.play"
    log=$folder/$chain-again.log
    "$play" "$folder/$chain-again.play" --phases --data-dir "$data" --out "$folder/$chain/again" >"$log" 2>&1 ||
        { echo "chains.sh: the second start of $chain failed; its log is $log" >&2; tail -n 20 "$log" >&2; exit 1; }
    ! grep -q '^phase migration' "$log" || { echo "chains.sh: $chain migrated again" >&2; exit 1; }
    echo "$chain: $before migrations recorded before, $after after"
done
