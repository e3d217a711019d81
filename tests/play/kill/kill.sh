#!/usr/bin/env bash
# tests/play/kill/kill.sh PAXHAVEN-PLAY KILLS FOLDER [SEED]: plays Faro, with Beauvais open, on one data folder, kills
# the game (SIGKILL) at a random moment of play, of a catch-up, of an upload or of a journey between the two airports,
# in turn, and starts it again on what the kill left. Each start first checks that the save and its cloud copy pass
# SQLite's full check, that it starts in one of the two airports, that the save loads and that the game would upload
# it; then it travels to the other airport, or on to Beauvais and back, checking each the same way, and in Faro that no
# airliner was paid twice and that every airliner that had left at an earlier check has still left (expect-paid-once
# with the ledger left.txt); a last start checks the last kill. Each kill is logged with the phase that the game
# reported last; all four must be hit. The starts' scripts and logs stay in FOLDER.
set -euo pipefail

[ $# -ge 3 ] || { sed -n 2,8p "$0" >&2; exit 2; }
play=$(realpath "$1")
kills=$2
folder=$(realpath -m "$3")
RANDOM=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
[[ $kills =~ ^[0-9]+$ ]] || { echo "kill.sh: KILLS is a number" >&2; exit 2; }

rm -rf "$folder"
mkdir -p "$folder"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
arguments=(--phases --data-dir "$folder/data" --out "$folder/pictures")

harness=kill.sh
# shellcheck source=common.sh
. "$here/common.sh"

# Each start comes back after one to five minutes of the device's time, which the game replays.
prologue() {
    local back
    below 240 back
    back=$((wall + 60 + 60 + back))
    echo "today $(date -u -d "@$back" '+%Y %-m %-d %Hh%Mm%Ss')"
    echo "expect-sound-save"
    echo "wait-ready"
    echo "expect-airport faro_airport beauvais_airport"
    echo "wait-caught-up"
    echo "expect-sound-save"
    # Both airports load whole, whichever the start found; the flights are checked in Faro, which holds them.
    echo "go-to beauvais_airport"
    echo "expect-sound-save"
    echo "go-to faro_airport"
    echo "wait-caught-up"
    echo "expect-sound-save"
    echo "expect-paid-once \"$folder/left.txt\""
}

# What a start plays after its checks, for far longer than the latest kill aimed at it comes, on a quiet machine as on
# a loaded one, which plays it slower: a kill cuts it short, so its length costs nothing. A minute away is
# fast-forwarded, three are replayed. In release, on a machine whose other work keeps half its cores busy, a week of
# play lasts some 30 s, a round of catch-ups 50 ms of catch-up, an upload 7 ms and a return journey 0.4 s; twice to
# three times as long when busy loops keep every core busy.
body() {
    case $1 in
    play) echo "advance 14d" ;;
    catch-up) for _ in $(seq 240); do printf 'away 1m\nwait-caught-up\naway 3m\nwait-caught-up\n'; done ;;
    upload) for _ in $(seq 2000); do echo "upload-save"; done ;;
    travel) for _ in $(seq 20); do printf 'go-to beauvais_airport\ngo-to faro_airport\n'; done ;;
    esac
}

log=$folder/airport.log
"$play" "$here/airport.play" "${arguments[@]}" >"$log" 2>&1 || fail "the airport could not be set up" "$log"
note_wall "$log"

phases=(play catch-up upload travel)
for kill in $(seq "$kills"); do
    aim=${phases[$(((kill - 1) % ${#phases[@]}))]}
    script=$folder/kill-$kill.play
    { prologue; body "$aim"; } >"$script"

    # A play or an upload is killed after the checks. Every other catch-up is killed in the replay of the time that
    # the game was closed, which comes before them and lasts about a hundredth of a second in release (a kill that
    # comes after its end falls in a catch-up after them); the others in one of the replays of a minimised game. A
    # journey is killed after the checks, on the way to Beauvais or back, each way lasting about a quarter of a second
    # in release before a twentieth of one at the next airport. Each delay counts only the time of the phase aimed at.
    case $aim in
    play) mark='^paid once'; below 3000 delay ;;
    catch-up) if [ $((kill % 2)) -eq 0 ]; then mark='^phase catch-up'; below 10 delay; else
        mark='^paid once'; below 800 delay; fi ;;
    upload) mark='^phase upload'; below 600 delay ;;
    travel) mark='^paid once'; below 400 delay ;;
    esac
    kill_start "$kill" "$script" "$mark" "$delay" "$aim"
done

finish "$kills"
