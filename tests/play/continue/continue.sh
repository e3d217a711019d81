#!/usr/bin/env bash
# tests/play/continue/continue.sh PAXHAVEN-PLAY FOLDER: plays first.play on a new data folder, then then.play in a new
# process on what it left, as a script that goes on from a saved game does. The data, logs and pictures stay in FOLDER.
set -euo pipefail

[ $# -eq 2 ] || { sed -n 2,3p "$0" >&2; exit 2; }
play=$(realpath "$1")
folder=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$folder"
mkdir -p "$folder"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for script in first then; do
    if ! "$play" "$here/$script.play" --data-dir "$folder/data" --out "$folder/$script" >"$folder/$script.log" 2>&1; then
        echo "continue.sh: $script.play failed; its log is $folder/$script.log:" >&2
        tail -n 20 "$folder/$script.log" >&2
        exit 1
    fi
done
