#!/usr/bin/env bash
# The terminal's interrupt key ends a game that plays as a quit does: at once, with its status 0, and the save closed
# cleanly, no journal left beside it; also when, as here, the game starts as a background job of a script, with the
# interrupt ignored.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" >"$data/said.txt" 2>&1 &
pid=$!
for _ in $(seq 1 120); do
    grep -qF "First playable frame shown" "$data/said.txt" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
if ! grep -qF "First playable frame shown" "$data/said.txt"; then
    kill -KILL "$pid" 2>/dev/null || true
    echo "the game did not start: $(cat "$data/said.txt")"
    exit 1
fi
sleep 3
kill -INT "$pid"
for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "the interrupt did not end the game within 10 s"
    exit 1
fi
set +e
wait "$pid"
status=$?
set -e
if [[ $status -ne 0 ]]; then
    echo "the interrupted game ended with status $status: $(tail -5 "$data/said.txt")"
    exit 1
fi
if [[ -s $data/UserSave.db-wal ]]; then
    echo "the save was left with its journal, not closed"
    exit 1
fi
