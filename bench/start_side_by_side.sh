#!/usr/bin/env bash
# bench/start_side_by_side.sh [runs] [build folder]: the time from a process's start to its first playable frame, and
# its peak memory, of Paxhaven and of OpenTTD, the 2D management game that Debian packages, run in turn on the same
# machine, each run of the one followed by the same run of the other. Every figure is the median of the runs, after a
# first round of each that is thrown away (it warms the disk cache and the shader caches). Times are taken on the
# monotonic clock.
#
# Three pairs:
# - headless, a new game: Paxhaven's scripted player (which draws nothing) on an empty data folder, playable at its
#   "phase play" line; OpenTTD in its dedicated mode on its default map (256 by 256) with the fixed seed 1;
# - headless, a save played for 30 game days: the scripted player on the save of `SaveAfterDaysOfPlay/30` (three
#   ramps, a day's charters signed on each every morning), against OpenTTD's dedicated mode loading the save of its
#   map written by its console after 67 s of play (30 game days of 74 ticks of 30 ms);
# - in a window, a new game, in an X server of its own (Xvfb) that both draw to with the same software renderer, at
#   1600 by 900: Paxhaven itself, whose first playable frame is the one after which it writes "First playable frame
#   shown" on its standard output (once the window has shown that frame); OpenTTD at the same size.
# OpenTTD is playable at its console's debug line that runs "game_start.scr" (`-d console=5`), which it writes when a
# new or loaded game begins, just before the first frame of it is drawn: the peer's figure is, if anything, early.
# The two played saves are made once (some three minutes) and kept in the build folder's `start-saves/`, outside git:
# Paxhaven's again when the save's code or the content has changed, both when the folder is deleted. Installs OpenTTD
# and Xvfb from the distribution when they are missing. The machine's load average is printed with each run: a loaded
# machine gives ratios, not times.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build=${2:-build/release}

command -v /usr/games/openttd > /dev/null || apt-get install -y openttd openttd-opengfx > /dev/null
command -v Xvfb > /dev/null || apt-get install -y xvfb > /dev/null
[ -x "$build/paxhaven-play" ] && [ -x "$build/paxhaven" ] && [ -x "$build/paxhaven-bench" ] ||
  scripts/build "$(basename "$build")" paxhaven paxhaven-play paxhaven-bench

scratch=$(mktemp -d)
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 &
xserver=$!
trap 'kill "$xserver" 2> /dev/null; rm -rf "$scratch"' EXIT
printf 'wait-ready\n' > "$scratch/start.play"
export SDL_AUDIODRIVER=dummy

# measure LINE COMMAND...: prints the milliseconds, on the monotonic clock, from the start of COMMAND to its first line
# of output that holds LINE (in any case), then its peak resident memory in MiB. Stops it there; without that line
# within two minutes, shows the last that COMMAND wrote and fails.
measure() {
  python3 - "$scratch/peak" "$@" << 'EOF'
import os, signal, subprocess, sys, threading, time
peak, line, command = sys.argv[1], sys.argv[2].lower(), sys.argv[3:]
start = time.monotonic()
child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak] + command, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT)

def stop(sig):
    # The command, not /usr/bin/time, which then writes its peak.
    try:
        with open(f"/proc/{child.pid}/task/{child.pid}/children") as file:
            for pid in file.read().split():
                os.kill(int(pid), sig)
    except (FileNotFoundError, ProcessLookupError):
        pass

watchdog = threading.Timer(120, stop, [signal.SIGKILL])
watchdog.start()
said, end = [], None
for output in child.stdout:
    if line in output.decode(errors="replace").lower():
        end = time.monotonic()
        break
    said = (said + [output.decode(errors="replace").rstrip()])[-4:]
watchdog.cancel()
stop(signal.SIGTERM)
try:
    child.wait(10)
except subprocess.TimeoutExpired:
    stop(signal.SIGKILL)
    child.wait()
if end is None:
    print(f"no line '{line}' from {' '.join(command)}; its last words:", *said, sep="\n  ", file=sys.stderr)
    sys.exit(1)
with open(peak) as file:
    kib = int(file.read().split()[-1])
print(round((end - start) * 1000), kib // 1024)
EOF
}

median() { sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }

# peer HOME COMMAND...: runs COMMAND with HOME as the peer's home and working folder, where it writes its saves.
peer() {
  local home=$1
  shift
  (cd "$home" && HOME="$home" XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" "$@")
}

# The played saves, made when missing. Paxhaven's is the benchmark's copy of its save after the loading of day 30
# (which tidies it as every loading does), the peer's the one its console writes after 30 game days.
# Paxhaven's is made again once the save's code or the content has changed in the commits.
saves=$build/start-saves
made_from=$(git rev-parse HEAD:src/save HEAD:content 2> /dev/null | tr '\n' ' ')
[ "$(cat "$saves/made-from" 2> /dev/null)" = "$made_from" ] || rm -f "$saves/UserSave.db"
if [ ! -f "$saves/UserSave.db" ]; then
  mkdir -p "$saves"
  printf '%s' "$made_from" > "$saves/made-from"
  (cd "$build" && SDL_VIDEODRIVER=offscreen PAXHAVEN_BENCH_SAVE="$PWD/start-saves/UserSave.db.new" \
    ./paxhaven-bench --benchmark_filter='^SaveAfterDaysOfPlay/30/' > /dev/null)
  mv "$saves/UserSave.db.new" "$saves/UserSave.db"
fi
if [ ! -f "$saves/played.sav" ]; then
  mkdir -p "$scratch/peer-played"
  (sleep 67; printf 'save played\nquit\n') |
    peer "$scratch/peer-played" /usr/games/openttd -D -g -G 1 > /dev/null 2>&1 || true
  played=$(find "$scratch/peer-played" -name played.sav | head -n 1)
  [ -n "$played" ] || { echo "OpenTTD left no save" >&2; exit 1; }
  cp "$played" "$saves/played.sav"
fi
# A start with the save, played to its end as a player closes the game, leaves beside it what a played game's folder
# holds (the pictures the game keeps, the services' state): a start stopped at its line has not written those yet.
mkdir -p "$scratch/saved" "$scratch/peer-saved"
cp "$saves/UserSave.db" "$scratch/saved/"
SDL_VIDEODRIVER=offscreen "$build/paxhaven-play" "$scratch/start.play" --phases --data-dir "$scratch/saved" \
  --out "$scratch/shots" > /dev/null
cp "$saves/played.sav" "$scratch/peer-saved/"
peer_save=$scratch/peer-saved/played.sav

kinds=(new peer-new save peer-save window peer-window)
for kind in "${kinds[@]}"; do : > "$scratch/$kind"; done
for run in $(seq 0 "$runs"); do
  # Run 0 warms up and is not counted.
  [ "$run" = 0 ] && sink=/dev/null || sink=
  rm -rf "$scratch/fresh" "$scratch/copy" "$scratch/window-data" "$scratch/peer-home"
  mkdir -p "$scratch/fresh" "$scratch/window-data" "$scratch/peer-home"
  cp -a "$scratch/saved" "$scratch/copy"
  cp -a "$scratch/peer-saved/." "$scratch/peer-home/"
  {
    SDL_VIDEODRIVER=offscreen measure "phase play" "$build/paxhaven-play" "$scratch/start.play" --phases \
      --data-dir "$scratch/fresh" --out "$scratch/shots" > "$scratch/one"
    cat "$scratch/one" >> "${sink:-$scratch/new}"
    peer "$scratch/peer-home" measure "game_start.scr" /usr/games/openttd -D -g -G 1 -d console=5 > "$scratch/one"
    cat "$scratch/one" >> "${sink:-$scratch/peer-new}"
    SDL_VIDEODRIVER=offscreen measure "phase play" "$build/paxhaven-play" "$scratch/start.play" --phases \
      --data-dir "$scratch/copy" --out "$scratch/shots" > "$scratch/one"
    cat "$scratch/one" >> "${sink:-$scratch/save}"
    peer "$scratch/peer-home" measure "game_start.scr" /usr/games/openttd -D -g "$peer_save" -d console=5 \
      > "$scratch/one"
    cat "$scratch/one" >> "${sink:-$scratch/peer-save}"
    DISPLAY=$display measure "first playable frame shown" "$build/paxhaven" --data-dir "$scratch/window-data" \
      --size 1600x900 > "$scratch/one"
    cat "$scratch/one" >> "${sink:-$scratch/window}"
    DISPLAY=$display peer "$scratch/peer-home" measure "game_start.scr" /usr/games/openttd -g -G 1 -r 1600x900 \
      -d console=5 > "$scratch/one"
    cat "$scratch/one" >> "${sink:-$scratch/peer-window}"
  }
  line="run $run of $runs$([ "$run" != 0 ] || echo ' (warm-up)'):"
  for kind in "${kinds[@]}"; do
    [ "$run" = 0 ] || line+=" $kind $(tail -n 1 "$scratch/$kind" | tr ' ' /)"
  done
  echo "$line load $(cut -d' ' -f1 /proc/loadavg) (ms/MiB)"
done

echo
printf '%-34s %8s %8s %8s %8s %10s %10s\n' "" "ms" "MiB" "peer ms" "peer MiB" "time ×" "memory ×"
for kind in new save window; do
  ms=$(cut -d' ' -f1 "$scratch/$kind" | median)
  mib=$(cut -d' ' -f2 "$scratch/$kind" | median)
  pms=$(cut -d' ' -f1 "$scratch/peer-$kind" | median)
  pmib=$(cut -d' ' -f2 "$scratch/peer-$kind" | median)
  case $kind in
    new) label="headless, a new game" ;;
    save) label="headless, a save of 30 game days" ;;
    window) label="in a window, a new game" ;;
  esac
  awk -v label="$label" -v ms="$ms" -v mib="$mib" -v pms="$pms" -v pmib="$pmib" \
    'BEGIN { printf "%-34s %8d %8d %8d %8d %10.2f %10.2f\n", label, ms, mib, pms, pmib, ms / pms, mib / pmib }'
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
