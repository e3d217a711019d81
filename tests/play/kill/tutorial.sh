#!/usr/bin/env bash
# tests/play/kill/tutorial.sh PAXHAVEN-PLAY KILLS FOLDER [SEED]: plays the tutorial of a new game on one data folder,
# doing only what it highlights (follow-tutorial), kills the game (SIGKILL) at a random moment of its play, and starts
# it again on what the kill left. Each start first checks that the save and its cloud copy pass SQLite's full check,
# that the tutorial takes up again in the block of its saved checkpoint, and that no funnel completed at the last check
# was lost nor the checkpoint moved back (expect-tutorial-resumed with the ledger tutorial.txt); a last start checks
# the last kill. The starts' scripts and logs stay in FOLDER.
set -euo pipefail

[ $# -ge 3 ] || { sed -n 2,7p "$0" >&2; exit 2; }
play=$(realpath "$1")
kills=$2
folder=$(realpath -m "$3")
RANDOM=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
[[ $kills =~ ^[0-9]+$ ]] || { echo "tutorial.sh: KILLS is a number" >&2; exit 2; }

rm -rf "$folder"
mkdir -p "$folder"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
arguments=(--phases --data-dir "$folder/data" --out "$folder/pictures")
ledger=$folder/tutorial.txt

harness=tutorial.sh
# shellcheck source=common.sh
. "$here/common.sh"

# The tutorial is a preference of each start. The checks come before anything is tapped.
prologue() {
    echo "tutorial on"
    echo "expect-sound-save"
    echo "wait-ready"
    echo "expect-tutorial-resumed \"$ledger\""
}

# What a start plays after its checks, for far longer than a kill lets it, on a quiet machine as on a loaded one: the
# tutorial, step by step. Where it waits on a timer the game's time runs as fast as the frames go: in release, on a
# machine whose other work keeps half its cores busy, three hours of it take some 30 s.
body() {
    echo "follow-tutorial 12h"
}

log=$folder/first.log
printf 'tutorial on\nwait-ready\nexpect-tutorial-resumed "%s"\nfollow-tutorial 20s\n' "$ledger" >"$folder/first.play"
"$play" "$folder/first.play" "${arguments[@]}" >"$log" 2>&1 || fail "the tutorial could not be started" "$log"
note_wall "$log"

phases=(play)
for kill in $(seq "$kills"); do
    script=$folder/kill-$kill.play
    { prologue; body; } >"$script"
    # Within ten seconds of the machine's time in play after the checks: a few steps of the tutorial.
    below 10000 delay
    kill_start "$kill" "$script" '^tutorial resumed' "$delay" play
done

finish "$kills"
echo "tutorial checked after $kills kills: $(grep '^tutorial resumed' "$folder/last.log" | tail -n 1)"
