#!/usr/bin/env bash
# bench/start_side_by_side.sh [runs] [build folder]: the whole process's time from its start to the first playable
# frame, and its peak memory, of Paxhaven and of OpenTTD, the 2D management game that Debian packages, run one after
# the other in turn on the same machine. Paxhaven is its scripted player, which draws nothing, and is playable at its
# "phase play" line: it starts a new game on an empty data folder, then goes on with a copy of the save that a first
# start left. OpenTTD starts a new game in its dedicated mode, as it has no save to start from, and is playable at its
# "starting game" line. Installs OpenTTD from the distribution when it is missing. Run it by hand on an idle
# machine: the figures are the median of each.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build=${2:-build/release}

if ! command -v /usr/games/openttd > /dev/null; then
  apt-get install -y openttd openttd-opengfx > /dev/null
fi
[ -x "$build/paxhaven-play" ] || scripts/build "$(basename "$build")" paxhaven-play

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'wait-ready\n' > "$scratch/start.play"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# measure LINE COMMAND...: prints the milliseconds from the start of COMMAND to its first line that holds LINE (in any
# case), then its peak resident memory in MiB. Stops it there; without that line, shows the last that COMMAND wrote.
measure() {
  local line=${1,,}
  shift
  local start end="" output pid out said=()
  rm -f "$scratch/output" && mkfifo "$scratch/output"
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$scratch/peak" "$@" > "$scratch/output" 2>&1 &
  pid=$!
  exec {out}< "$scratch/output"
  while IFS= read -r output <&"$out"; do
    if [[ ${output,,} == *"$line"* ]]; then
      end=$(date +%s%N)
      break
    fi
    said+=("$output")
  done
  pkill -TERM -P "$pid" 2> /dev/null || true
  cat <&"$out" > /dev/null || true
  exec {out}<&-
  wait "$pid" 2> /dev/null || true
  if [ -z "$end" ]; then
    echo "no line '$line' from $*; its last words:" >&2
    printf '  %s\n' "${said[@]: -4}" >&2
    exit 1
  fi
  echo "$(((end - start) / 1000000)) $(($(tail -n 1 "$scratch/peak") / 1024))"
}

median() { sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }

# A first start, played to its end as a player closes the game, leaves the save that the starts with a save go on
# with: a start stopped at its line has not written yet what it leaves for the frames after it.
mkdir -p "$scratch/saved"
"$build/paxhaven-play" "$scratch/start.play" --phases --data-dir "$scratch/saved" --out "$scratch/shots" > /dev/null

: > "$scratch/new" && : > "$scratch/save" && : > "$scratch/peer"
for run in $(seq "$runs"); do
  rm -rf "$scratch/fresh" && mkdir -p "$scratch/fresh"
  measure "phase play" "$build/paxhaven-play" "$scratch/start.play" --phases --data-dir "$scratch/fresh" \
    --out "$scratch/shots" >> "$scratch/new"
  rm -rf "$scratch/peer-home" && mkdir -p "$scratch/peer-home"
  HOME="$scratch/peer-home" XDG_DATA_HOME="$scratch/peer-home" XDG_CONFIG_HOME="$scratch/peer-home" \
    measure "starting game" /usr/games/openttd -D -g >> "$scratch/peer"
  # Each on a copy: the scripted player's clock starts at the second that the save last recorded, so a start may
  # write its file a moment before the cloud copy that the start before it sent. Stopped during its own upload after
  # the line, it leaves the file dated before that copy, and the next start asks which of the two to keep.
  rm -rf "$scratch/copy" && cp -a "$scratch/saved" "$scratch/copy"
  measure "phase play" "$build/paxhaven-play" "$scratch/start.play" --phases --data-dir "$scratch/copy" \
    --out "$scratch/shots" >> "$scratch/save"
  echo "run $run of $runs: new game $(tail -n 1 "$scratch/new"), with a save $(tail -n 1 "$scratch/save")," \
    "peer $(tail -n 1 "$scratch/peer") (ms, MiB)"
done

peer_ms=$(cut -d' ' -f1 "$scratch/peer" | median)
peer_mib=$(cut -d' ' -f2 "$scratch/peer" | median)
echo
printf '%-28s %8s %8s %10s %10s\n' "" "ms" "MiB" "time ×" "memory ×"
for kind in new save; do
  ms=$(cut -d' ' -f1 "$scratch/$kind" | median)
  mib=$(cut -d' ' -f2 "$scratch/$kind" | median)
  label=$([ $kind = new ] && echo "Paxhaven, a new game" || echo "Paxhaven, with a save")
  awk -v label="$label" -v ms="$ms" -v mib="$mib" -v pms="$peer_ms" -v pmib="$peer_mib" \
    'BEGIN { printf "%-28s %8d %8d %10.2f %10.2f\n", label, ms, mib, ms / pms, mib / pmib }'
done
printf '%-28s %8d %8d\n' "OpenTTD, a new game" "$peer_ms" "$peer_mib"
