# tests/play/kill/common.sh: what the harnesses that kill the game at a random moment share. A harness sources it
# once it has set `harness` (its name, for messages), `play` (the scripted player), `arguments` (the player's options)
# and `folder`; kill_start and finish also need `phases`, the phases that its kills aim at, and a function `prologue`
# that writes the checks that each start begins with.

# fail WHAT LOG: ends the harness, the log's last lines first and what failed last, where a report that keeps only
# the end of the output still shows it.
fail() {
    echo "the end of $2:" >&2
    tail -n 20 "$2" >&2
    echo "$harness: $1 (its log is $2)" >&2
    exit 1
}

# The simulated wall clock that the game last reported, in Unix seconds: at least once a minute.
wall=0
note_wall() {
    local reported
    reported=$(grep '^phase ' "$1" | tail -n 1 | cut -d ' ' -f 3)
    wall=${reported:-$wall}
}

# below N NAME: sets the variable NAME to a random number of milliseconds below N. It draws in the calling shell: a
# command substitution's subshell would draw from a fresh seed, and the harness's seed would not repeat its delays.
below() {
    printf -v "$2" %d $(((RANDOM * 32768 + RANDOM) % $1))
}

# kill_after SCRIPT LOG MARK DELAY WHAT AIM: plays the script, waits for a line of its log that matches MARK, then
# for DELAY milliseconds more of the game's time in the phase AIM, and kills the game (SIGKILL) in that phase. Time in
# other phases does not count: a moment drawn past the end of one catch-up falls into the next, however fast or slow
# the machine plays the phases in between. The game is stopped (SIGSTOP) to read the phase that it reported last, and
# goes on if it has just left AIM. A game that ended by itself before fails WHAT.
kill_after() {
    local game status left phase before now
    # The log is there before the game starts writing it, for the first look at it.
    : >"$2"
    "$play" "$1" "${arguments[@]}" >"$2" 2>&1 &
    game=$!
    until grep -q "$3" "$2"; do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.005
    done
    # In microseconds, each stretch between two looks counted for the phase that the later one found.
    left=$(($4 * 1000))
    before=${EPOCHREALTIME//[!0-9]/}
    while kill -0 "$game" 2>/dev/null; do
        phase=$(last_phase "$2")
        now=${EPOCHREALTIME//[!0-9]/}
        if [ "$phase" = "$6" ]; then
            left=$((left - (now - before)))
            if [ "$left" -le 0 ]; then
                kill -STOP "$game" 2>/dev/null || break
                [ "$(last_phase "$2")" = "$6" ] && break
                kill -CONT "$game"
            fi
        fi
        before=$now
        sleep 0.002
    done
    kill -KILL "$game" 2>/dev/null || true
    status=0
    # Quietly: the shell would announce the kill.
    wait "$game" 2>/dev/null || status=$?
    [ "$status" -eq 137 ] || fail "$5 ended with status $status before its kill" "$2"
}

# The phase that the game reported last in the log, or start.
last_phase() {
    # One program, as the kill looks at it every few milliseconds.
    awk '/^phase / { hit = $2 } END { print hit == "" ? "start" : hit }' "$1"
}

# kill_start KILL SCRIPT MARK DELAY AIM: kills start KILL (kill_after), notes the clock and the phase that the kill
# hit, and logs it.
declare -A hits=([start]=0)
kill_start() {
    local log=$folder/kill-$1.log hit
    kill_after "$2" "$log" "$3" "$4" "start $1" "$5"
    note_wall "$log"
    hit=$(last_phase "$log")
    hits[$hit]=$((${hits[$hit]:-0} + 1))
    echo "kill $1: aimed at $5, hit $hit, $4 ms of it after '${3#^}'"
}

# finish KILLS: a last start checks what the last kill left; then, given as many kills as phases, each must have been
# hit.
finish() {
    local script=$folder/last.play log=$folder/last.log summary phase
    prologue >"$script"
    "$play" "$script" "${arguments[@]}" >"$log" 2>&1 || fail "the save that the last kill left failed its checks" "$log"
    summary=$(for phase in start "${phases[@]}"; do echo -n "$phase ${hits[$phase]:-0}, "; done)
    echo "kills by phase: ${summary%, }"
    [ "$1" -ge "${#phases[@]}" ] || return 0
    for phase in "${phases[@]}"; do
        [ "${hits[$phase]:-0}" -gt 0 ] || { echo "$harness: no kill hit the $phase" >&2; exit 1; }
    done
}
