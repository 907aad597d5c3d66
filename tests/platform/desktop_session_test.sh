#!/usr/bin/env bash
# The game in a desktop session: a virtual display (Xvfb) with a window manager
# (openbox), as a player's desktop has.
#  1. Fullscreen toggled five times covers the screen and returns the window to
#     where it was (fullscreen_check).
#  2. With an empty data folder the windowed game says so in a message box; the
#     box closed (Return), the game ends with status 255.
#   desktop_session_test.sh FULLSCREEN_CHECK GAME SCRATCH INSTALLED_DATA
# The tools come with xvfb, openbox, x11-utils and xdotool (tools/setup.sh test).
set -euo pipefail
check=$1 game=$2 scratch=$3 installed=$4

for tool in Xvfb openbox xwininfo xprop xdotool; do
    if ! command -v "$tool" > /dev/null; then
        echo "desktop_session: $tool is missing: run tools/setup.sh test" >&2
        exit 1
    fi
done

rm -rf "$scratch"
mkdir -p "$scratch/user"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    wait 2> /dev/null || true
}
trap cleanup EXIT

# A display number of Xvfb's own choosing, written to a file once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$scratch/display" 2> "$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "desktop_session: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
unset WAYLAND_DISPLAY

openbox > "$scratch/openbox.log" 2>&1 &
pids+=($!)
# The manager is up once it has named itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "desktop_session: openbox did not start" >&2; exit 1; }

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy VELMORA_USER_DIR="$scratch/user"
# In sanitized builds: what Xlib and its companions keep until exit is not the
# game's to free; leaks are checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

echo "== fullscreen under openbox"
"$check"

echo "== an empty data folder, in a message box"
if [ -d "$installed/data" ]; then
    echo "desktop_session: an installed copy in $installed would be found: the message box check is skipped"
    exit 0
fi
mkdir -p "$scratch/lone/bin/data"
cp "$game" "$scratch/lone/bin/velmora"
"$scratch/lone/bin/velmora" > "$scratch/lone.log" 2>&1 &
game_pid=$!
# The box's title is a UTF-8 WM_NAME, which xdotool's search does not read:
# xwininfo finds it.
box=""
for _ in $(seq 300); do
    box=$(xwininfo -name 'Velmora cannot start' 2> /dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p') || true
    [ -n "$box" ] && break
    kill -0 "$game_pid" 2> /dev/null || break
    sleep 0.1
done
if [ -z "$box" ]; then
    echo "desktop_session: no message box appeared" >&2
    cat "$scratch/lone.log" >&2
    exit 1
fi
echo "the message box is window $box"
xdotool windowactivate --sync "$box" key Return
status=0
wait "$game_pid" || status=$?
cat "$scratch/lone.log"
if [ "$status" -ne 255 ]; then
    echo "desktop_session: the game ended with $status, not 255, after the message box" >&2
    exit 1
fi
grep -q "cannot find the game's data folder" "$scratch/lone.log"
echo "desktop_session: all checks passed"
