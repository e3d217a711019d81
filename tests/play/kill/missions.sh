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

harness=missions.sh
# shellcheck source=common.sh
. "$here/common.sh"

# Each start comes back after one to five minutes of the device's time, which the game replays, or after half an hour
# to an hour and a half given one, whose replay flies the contract's flights and completes missions. The device's
# clock runs a twelfth as fast as the game's, so that the kills stay within the first day of the daily missions, whose
# renewal would clear those collected.
prologue() {
    local back
    if [ $# -eq 0 ]; then
        below 240 back
        back=$((wall + 60 + 60 + back))
    else
        below 3600 back
        back=$((wall + 1800 + back))
    fi
    echo "today $(date -u -d "@$back" '+%Y %-m %-d %Hh%Mm%Ss')"
    echo "expect-sound-save"
    echo "wait-ready"
    echo "wait-caught-up"
    echo "expect-sound-save"
    echo "expect-missions-once \"$ledger\""
}

# What a start plays after its checks, for far longer than the latest kill aimed at it comes, on a quiet machine as on
# a loaded one: the flights of the first contract land and board, and what they complete is collected. A kill cuts it
# short, so its length costs nothing; but the device's clock must stay within the day however fast the machine plays,
# so a play goes on after its first fifteen hours with collections a game minute apart, each some 30 ms for ten
# seconds of the device's time, and a round of catch-ups takes six minutes of it. A minute away is fast-forwarded,
# three are replayed. In release, on a machine whose other work keeps half its cores busy, a round of them spends some
# 70 ms in catch-up, and a collection and half an hour of play 80 to 230 ms, less once the first flights are gone; the
# replay of the time that the game was closed lasts a few tens of milliseconds. The rating question that comes a
# moment after the day's gift, in whichever start collects it, stands over the missions' button at the next
# collection, which declines it first, as a player does.
body() {
    case $1 in
    play)
        for _ in $(seq 30); do printf 'collect-missions\nadvance 30m\n'; done
        for _ in $(seq 1000); do printf 'collect-missions\nadvance 1m\n'; done
        ;;
    catch-up) for _ in $(seq 200); do
        for _ in 1 2 3; do printf 'away 1m\nwait-caught-up\n'; done
        printf 'away 3m\nwait-caught-up\ncollect-missions\n'
    done ;;
    esac
}

log=$folder/first.log
{ cat "$here/missions.play"; echo "expect-missions-once \"$ledger\""; } >"$folder/first.play"
"$play" "$folder/first.play" "${arguments[@]}" >"$log" 2>&1 || fail "the missions game could not be set up" "$log"
note_wall "$log"

phases=(play catch-up)
for kill in $(seq "$kills"); do
    aim=${phases[$(((kill - 1) % ${#phases[@]}))]}
    script=$folder/kill-$kill.play
    # Every third catch-up is killed in the replay of the time that the game was closed, which comes before its checks
    # (a kill that comes after its end falls in a catch-up after them); the others in one of the catch-ups of a
    # minimised game. A play is killed after the checks. Each delay counts only the time of the phase aimed at.
    closed=$([ "$aim" = catch-up ] && [ $((kill % 6)) -eq 0 ] && echo long || true)
    { prologue $closed; body "$aim"; } >"$script"

    case $aim in
    play) mark='^missions paid once'; below 3000 delay ;;
    catch-up) if [ -n "$closed" ]; then mark='^phase catch-up'; below 10 delay; else
        mark='^missions paid once'; below 800 delay; fi ;;
    esac
    kill_start "$kill" "$script" "$mark" "$delay" "$aim"
done

finish "$kills"
echo "missions checked after $kills kills: $(grep '^missions paid once' "$folder/last.log" | tail -n 1)"
