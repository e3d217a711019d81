#!/usr/bin/env bash
# tests/play/kill/rewards.sh PAXHAVEN-PLAY KILLS FOLDER [SEED]: starts one game on one data folder a day after the last
# start each time, and kills it (SIGKILL) at a random moment of its first seconds, while the day's calendars are given
# and shown. Each start first checks that the save passes SQLite's full check and that the calendars paid each day
# that they gave once (expect-calendar-once with the ledger calendar.txt); a last start checks the last kill. The
# starts' scripts and logs stay in FOLDER.
set -euo pipefail

[ $# -ge 3 ] || { sed -n 2,6p "$0" >&2; exit 2; }
play=$(realpath "$1")
kills=$2
folder=$(realpath -m "$3")
RANDOM=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
[[ $kills =~ ^[0-9]+$ ]] || { echo "rewards.sh: KILLS is a number" >&2; exit 2; }

rm -rf "$folder"
mkdir -p "$folder"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
arguments=(--phases --data-dir "$folder/data" --out "$folder/pictures")
ledger=$folder/calendar.txt

harness=rewards.sh
# shellcheck source=common.sh
. "$here/common.sh"

# The start of the first game, in Unix seconds; each start comes a day and up to two hours after the one before.
day=$(date -u -d '2026-03-02 09:00' +%s)
prologue() {
    day=$((day + 86400 + RANDOM % 7200))
    echo "today $(date -u -d "@$day" '+%Y %-m %-d %Hh%Mm%Ss')"
    echo "expect-sound-save"
    echo "wait-ready"
    echo "expect-calendar-once \"$ledger\""
}

log=$folder/first.log
printf 'wait-ready\nexpect-calendar-once "%s"\ncollect-calendar\nexpect-calendar-once "%s"\n' "$ledger" "$ledger" \
    >"$folder/first.play"
"$play" "$folder/first.play" "${arguments[@]}" >"$log" 2>&1 || fail "the first day could not be played" "$log"

for kill in $(seq "$kills"); do
    script=$folder/kill-$kill.play
    # The game goes on for far longer than the latest kill comes, which always cuts it short, and moves the device's
    # clock by less than a day however fast the machine plays, short of the next start: in release, on a machine whose
    # other work keeps half its cores busy, ten days of it, twenty hours of the device's time, last some 14 s, and a
    # million frames of a millisecond some 25 s more.
    { prologue; echo "collect-calendar"; echo "expect-calendar-once \"$ledger\""; echo "advance 10d"
        echo "frames 1000000 of 1ms"; } >"$script"
    log=$folder/kill-$kill.log
    "$play" "$script" "${arguments[@]}" >"$log" 2>&1 &
    game=$!
    until grep -q '^phase play' "$log"; do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.005
    done
    delay=$(((RANDOM * 32768 + RANDOM) % 2500))
    sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
    kill -KILL "$game" 2>/dev/null || true
    status=0
    wait "$game" 2>/dev/null || status=$?
    [ "$status" -eq 137 ] || fail "start $kill ended with status $status before its kill" "$log"
    echo "kill $kill: ${delay} ms into play"
done

script=$folder/last.play
{ prologue; echo "collect-calendar"; echo "expect-calendar-once \"$ledger\""; } >"$script"
log=$folder/last.log
"$play" "$script" "${arguments[@]}" >"$log" 2>&1 || fail "the save that the last kill left failed its checks" "$log"
echo "calendars checked after $kills kills: $(cat "$ledger")"
