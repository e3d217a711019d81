#!/usr/bin/env bash
# The game started again on the data folder of a game that runs: it says why it stops, and with no display to show its
# box on, stops at once, where on a desktop the box waits for the player's OK.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Held as the running game holds it.
exec {lock}>"$data/instance.lock"
flock --nonblock "$lock"

set +e
said=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy timeout 20 "$game" --data-dir "$data" 2>&1)
status=$?
set -e
if [[ $status -ne 1 ]]; then
    echo "the second start ended with status $status (124: it did not stop): $said"
    exit 1
fi
if ! grep -qF "The game is already running with the data folder $data" <<<"$said"; then
    echo "the second start did not say why it stopped: $said"
    exit 1
fi
