# tests/play/kill/common.sh: what the harnesses that kill the game at a random moment share. A harness sources it
# once it has set `harness` (its name, for messages), `play` (the scripted player) and `arguments` (the player's
# options).

fail() {
    echo "$harness: $1; its log is $2:" >&2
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

# kill_after SCRIPT LOG MARK DELAY WHAT: plays the script, waits for a line of its log that matches MARK and DELAY
# milliseconds more, and kills the game (SIGKILL). A game that ended by itself before fails WHAT.
kill_after() {
    local game status
    # The log is there before the game starts writing it, for the first look at it.
    : >"$2"
    "$play" "$1" "${arguments[@]}" >"$2" 2>&1 &
    game=$!
    until grep -q "$3" "$2"; do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.005
    done
    sleep "$(($4 / 1000)).$(printf %03d $(($4 % 1000)))"
    kill -KILL "$game" 2>/dev/null || true
    status=0
    # Quietly: the shell would announce the kill.
    wait "$game" 2>/dev/null || status=$?
    [ "$status" -eq 137 ] || fail "$5 ended with status $status before its kill" "$2"
}

# The phase that the game reported last in the log, or start.
last_phase() {
    local hit
    hit=$(grep '^phase ' "$1" | tail -n 1 | cut -d ' ' -f 2)
    echo "${hit:-start}"
}
