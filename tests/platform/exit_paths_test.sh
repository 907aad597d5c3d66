#!/usr/bin/env bash
# Every way out of a windowed game ends the process: the X server stopped, the
# window destroyed from outside, the client's connection killed (as xkill
# does), SIGTERM and SIGINT, and the server stopped or the window destroyed
# during start-up. Each case runs the game under a virtual display of its own
# (Xvfb) and fails when the process is still there 10 seconds later (a hang
# lasts forever; a clean exit takes well under a second) or ends with the wrong
# status or message.
#
#   exit_paths_test.sh GAME      (status 77: skipped, no Xvfb)
set -uo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
command -v Xvfb > /dev/null || { echo "exit_paths_test: no Xvfb; skipped"; exit 77; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
lost_message="the display or the game's window went away"
failures=0
server=""
display=""

start_server() {
    : > "$scratch/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3> "$scratch/display" 2> /dev/null &
    server=$!
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    display=":$(cat "$scratch/display")"
}

stop_server() {
    kill "$server" 2> /dev/null
    wait "$server" 2> /dev/null
}

wait_for_window() {
    for _ in $(seq 300); do
        DISPLAY="$display" python3 "$here/x_window.py" find > /dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# run_case NAME SETTLE ACTION EXPECTED_STATUS MESSAGE: SETTLE is the seconds
# after the window appears, or before_the_window; MESSAGE is "lost" for the
# lost-display message, "none" for none, "any" for either, "told" for any line
# of the game's own (a lost display, or a window that could not be opened).
run_case() {
    local name="$1" settle="$2" action="$3" expected="$4" message="$5"
    start_server
    DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy VELMORA_USER_DIR="$scratch/user" \
        LSAN_OPTIONS="suppressions=$here/exit_paths_lsan.txt" "$game" > "$scratch/output" 2>&1 &
    local pid=$!
    if [ "$settle" = before_the_window ]; then
        # While SDL opens its display connection and the window: no waiting for
        # the window, which may or may not exist yet.
        sleep 0.1
    elif ! wait_for_window; then
        echo "FAIL $name: the game's window never appeared"; cat "$scratch/output"
        kill -9 "$pid" 2> /dev/null; stop_server; failures=$((failures + 1)); return
    else
        sleep "$settle"  # the game runs its frames, the picture-preparing thread started
    fi
    case "$action" in
        server) kill "$server" ;;
        destroy|kill) DISPLAY="$display" python3 "$here/x_window.py" "$action" ;;
        TERM|INT) kill -"$action" "$pid" ;;
    esac
    local start end
    start=$(date +%s%N)
    for _ in $(seq 200); do kill -0 "$pid" 2> /dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2> /dev/null; then
        echo "FAIL $name: the game still runs 10 s later"; kill -9 "$pid"; wait "$pid"
        cat "$scratch/output"; stop_server; failures=$((failures + 1)); return
    fi
    wait "$pid"
    local status=$?
    end=$(date +%s%N)
    local took=$(( (end - start) / 1000000 ))
    if [ "$expected" = nonzero ] && [ "$status" -ne 0 ] || [ "$status" = "$expected" ]; then :; else
        echo "FAIL $name: status $status, expected $expected"; cat "$scratch/output"; failures=$((failures + 1))
        stop_server; return
    fi
    # A sanitizer's report (tools/run-tsan.sh runs this with the thread
    # sanitizer) fails the case whatever the status.
    if grep -q -E "(WARNING|ERROR): [A-Za-z]+Sanitizer" "$scratch/output"; then
        echo "FAIL $name: a sanitizer report"; cat "$scratch/output"; failures=$((failures + 1))
        stop_server; return
    fi
    if [ "$message" = lost ] && ! grep -q "$lost_message" "$scratch/output"; then
        echo "FAIL $name: no \"$lost_message\" on stderr"; cat "$scratch/output"; failures=$((failures + 1))
        stop_server; return
    fi
    if [ "$message" = told ] && ! grep -q "^velmora: " "$scratch/output"; then
        echo "FAIL $name: the game said nothing of why it ended"; cat "$scratch/output"; failures=$((failures + 1))
        stop_server; return
    fi
    if [ "$message" = none ] && grep -q "$lost_message" "$scratch/output"; then
        echo "FAIL $name: a quit asked for was told as a lost display"; failures=$((failures + 1))
    fi
    echo "ok $name: ended in ${took} ms with status $status"
    stop_server
}

run_case server_stopped 1 server 1 lost
run_case window_destroyed 1 destroy 1 lost
run_case connection_killed 1 kill 1 lost
run_case sigterm 1 TERM 0 none
run_case sigint 1 INT 0 none
run_case server_stopped_at_start_up 0 server nonzero any
run_case window_destroyed_at_start_up 0 destroy nonzero any
run_case server_stopped_before_the_window before_the_window server nonzero told
exit $(( failures > 0 ? 1 : 0 ))
