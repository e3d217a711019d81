#!/usr/bin/env bash
# tests/play/kill/missions.sh PAXHAVEN-PLAY KILLS FOLDER [SEED]: plays the missions game of a new airport on one data
# folder (missions.play beside this script), kills the game (SIGKILL) at a random moment of play or of a catch-up, in
# turn, while its missions advance and are collected on their screen, and starts it again on what the kill left. Each
# start first checks that the save and its cloud copy pass SQLite's full check, that the missions in play are those of
# the save, each as far on as its row, that the dollars that missions paid since the last check are those of the
# missions collected since, and that every mission collected or completed at the last check still is
# (expect-missions-once with the ledger missions.txt); a last start checks the last kill. Each kill is logged with the
# phase that the game reported last; both must be hit. The starts' scripts and logs stay in FOLDER.
set -euo pipefail

[ $# -ge 3 ] || { sed -n 2,9p "$0" >&2; exit 2; }
play=$(realpath "$1")
kills=$2
folder=$(realpath -m "$3")
RANDOM=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
[[ $kills =~ ^[0-9]+$ ]] || { echo "missions.sh: KILLS is a number" >&2; exit 2; }

rm -rf "$folder"
mkdir -p "$folder"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
arguments=(--phases --data-dir "$folder/data" --out "$folder/pictures")
ledger=$folder/missions.txt

fail() {
    echo "missions.sh: $1; its log is $2:" >&2
    tail -n 20 "$2" >&2
    exit 1
}

# The simulated wall clock that the game last reported, in Unix seconds: at least once a minute.
wall=0
note_wall() {
    local reported
    reported=$(grep '^phase ' "$1" | tail -n 1 | cut -d ' ' -f 3)
    wall=${reported:-$wall}
}

# A random number of milliseconds below $1.
below() {
    echo $(((RANDOM * 32768 + RANDOM) % $1))
}

# Each start comes back after one to five minutes of the device's time, which the game replays. The game plays a
# twelfth of a day of the device's time in a game day, so that the kills stay within the first day of the daily
# missions, which a renewal would clear.
prologue() {
    local back=$((wall + 60 + 60 + $(below 240)))
    echo "today $(date -u -d "@$back" '+%Y %-m %-d %Hh%Mm%Ss')"
    echo "expect-sound-save"
    echo "wait-ready"
    echo "wait-caught-up"
    echo "expect-sound-save"
    echo "expect-missions-once \"$ledger\""
}

# What a start plays after its checks, for much longer than it lasts: the flights of the first contract land and
# board, and what they complete is collected. A minute away is fast-forwarded, three are replayed.
body() {
    case $1 in
    play) for _ in $(seq 30); do printf 'collect-missions\nadvance 30m\n'; done ;;
    catch-up) for _ in $(seq 20); do
        printf 'away 1m\nwait-caught-up\ncollect-missions\naway 3m\nwait-caught-up\ncollect-missions\n'
    done ;;
    esac
}

log=$folder/first.log
{ cat "$here/missions.play"; echo "expect-missions-once \"$ledger\""; } >"$folder/first.play"
"$play" "$folder/first.play" "${arguments[@]}" >"$log" 2>&1 || fail "the missions game could not be set up" "$log"
note_wall "$log"

phases=(play catch-up)
declare -A hits=([start]=0 [play]=0 [catch-up]=0)
for kill in $(seq "$kills"); do
    aim=${phases[$(((kill - 1) % ${#phases[@]}))]}
    script=$folder/kill-$kill.play
    { prologue; body "$aim"; } >"$script"
    log=$folder/kill-$kill.log
    "$play" "$script" "${arguments[@]}" >"$log" 2>&1 &
    game=$!

    # A play is killed after the checks. Every other catch-up is killed in the replay of the time that the game was
    # closed, which comes before them; the others in one of the replays of a minimised game.
    case $aim in
    play) mark='^missions paid once' delay=$(below 3000) ;;
    catch-up) if [ $((kill % 4)) -eq 0 ]; then mark='^phase catch-up' delay=$(below 200); else
        mark='^missions paid once' delay=$(below 1500); fi ;;
    esac
    until grep -q "$mark" "$log"; do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.005
    done
    sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
    kill -KILL "$game" 2>/dev/null || true
    status=0
    # Quietly: the shell would announce the kill.
    wait "$game" 2>/dev/null || status=$?
    [ "$status" -eq 137 ] || fail "start $kill ended with status $status before its kill" "$log"
    note_wall "$log"

    hit=$(grep '^phase ' "$log" | tail -n 1 | cut -d ' ' -f 2)
    hit=${hit:-start}
    hits[$hit]=$((${hits[$hit]:-0} + 1))
    echo "kill $kill: aimed at $aim, hit $hit, ${delay} ms after '${mark#^}'"
done

script=$folder/last.play
prologue >"$script"
log=$folder/last.log
"$play" "$script" "${arguments[@]}" >"$log" 2>&1 || fail "the save that the last kill left failed its checks" "$log"

summary=$(for phase in start "${phases[@]}"; do echo -n "$phase ${hits[$phase]}, "; done)
echo "kills by phase: ${summary%, }"
echo "missions checked after $kills kills: $(grep '^missions paid once' "$log" | tail -n 1)"
if [ "$kills" -ge "${#phases[@]}" ]; then
    for phase in "${phases[@]}"; do
        [ "${hits[$phase]}" -gt 0 ] || { echo "missions.sh: no kill hit the $phase" >&2; exit 1; }
    done
fi
