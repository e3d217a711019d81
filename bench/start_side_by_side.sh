#!/usr/bin/env bash
# bench/start_side_by_side.sh [runs] [build folder]: the time from a process's start to its first playable frame, and
# its peak memory, of Paxhaven and of OpenTTD, the 2D management game that Debian packages, run in turn on the same
# machine, each run of the one followed by the same run of the other. Every figure is the median of the runs, after a
# first round of each that is thrown away (it warms the disk cache and the shader caches). Times are taken on the
# monotonic clock.
#
# Four pairs:
# - headless, a new game: Paxhaven's scripted player (which draws nothing) on an empty data folder, playable at its
#   "phase play" line; OpenTTD in its dedicated mode on its default map (256 by 256) with the fixed seed 1;
# - headless, with a save: the scripted player on a copy of the save that a first start left, against OpenTTD's
#   dedicated mode loading the save of that map, written by its console after 20 s of play (some nine game days);
# - in a window, a new game, in an X server of its own (Xvfb) that both draw to with the same software renderer, at
#   1600 by 900: Paxhaven itself, whose first playable frame is the one after which it writes "First playable frame
#   shown" on its standard output (once the window has shown that frame); OpenTTD at the same size.
# OpenTTD is playable at its console's debug line that runs "game_start.scr" (`-d console=5`), which it writes when a
# new or loaded game begins, just before the first frame of it is drawn: the peer's figure is, if anything, early.
# Installs OpenTTD and Xvfb from the distribution when they are missing. The machine's load average is printed with
# each run: a loaded machine gives ratios, not times.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build=${2:-build/release}

command -v /usr/games/openttd > /dev/null || apt-get install -y openttd openttd-opengfx > /dev/null
command -v Xvfb > /dev/null || apt-get install -y xvfb > /dev/null
[ -x "$build/paxhaven-play" ] && [ -x "$build/paxhaven" ] || scripts/build "$(basename "$build")" paxhaven paxhaven-play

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

# A first start, played to its end as a player closes the game, leaves the save that the starts with a save go on
# with: a start stopped at its line has not written yet what it leaves for the frames after it.
mkdir -p "$scratch/saved" "$scratch/peer-saved"
SDL_VIDEODRIVER=offscreen "$build/paxhaven-play" "$scratch/start.play" --phases --data-dir "$scratch/saved" \
  --out "$scratch/shots" > /dev/null
(sleep 20; printf 'save played\nquit\n') | peer "$scratch/peer-saved" /usr/games/openttd -D -g -G 1 > /dev/null 2>&1 || true
peer_save=$(find "$scratch/peer-saved" -name played.sav | head -n 1)
[ -n "$peer_save" ] || { echo "OpenTTD left no save" >&2; exit 1; }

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
    save) label="headless, with a save" ;;
    window) label="in a window, a new game" ;;
  esac
  awk -v label="$label" -v ms="$ms" -v mib="$mib" -v pms="$pms" -v pmib="$pmib" \
    'BEGIN { printf "%-34s %8d %8d %8d %8d %10.2f %10.2f\n", label, ms, mib, pms, pmib, ms / pms, mib / pmib }'
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
