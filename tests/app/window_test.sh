#!/usr/bin/env bash
# usage: window_test.sh POMBLES
# Starts the real program: without a display it must refuse, and in a window it must run and end cleanly on SIGTERM. A
# second start while it runs must hand its link over and end, or refuse without one.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
cd "$folder"

fail() {
    cat log
    echo "FAILED: $1"
    exit 1
}

expect_refusal() {
    if "${@:2}" >log 2>&1; then fail "it started although it should have said '$1'"; fi
    grep -q "^pombles: .*$1" log || fail "it did not say '$1'"
    [[ -z $(find . -path "./data/*" -type f ! -name running.lock) ]] || fail "it touched the saved data"
}

expect_refusal display "$game"

mkdir -p elsewhere/bin config/pombles
cp "$game" elsewhere/bin/
expect_refusal content xvfb-run -a elsewhere/bin/pombles

echo '{"bundle_id": ' >config/pombles/settings.json
expect_refusal settings xvfb-run -a "$game"
rm config/pombles/settings.json

# The save appears about a second into the first frames.
run_until_saved='
    "$0" >game.log 2>&1 & game=$!
    for _ in $(seq 600); do [ -s data/pombles/files/saved_data.json ] && break; sleep 0.1; done
    [ -s data/pombles/files/saved_data.json ] || echo "[Error] no frames ran"
    "$0" lumbrook://deeplink/Game >second.log 2>&1 || echo "[Error] the second start with a link failed"
    if "$0" >third.log 2>&1; then echo "[Error] a second start without a link ran"; fi
    for _ in $(seq 50); do grep -q "Opened from deep link" game.log && break; sleep 0.1; done
    kill -TERM $game
    wait $game'
xvfb-run -a -s '-screen 0 1280x720x24' bash -c "$run_until_saved" "$game" >log 2>&1 ||
    { cat game.log >>log; fail "it did not end cleanly"; }
cat game.log >>log
if grep -qE '^\[(Error|Assert|Exception)\]' log; then fail "it logged an error"; fi
grep -q "Opened from deep link" log || fail "the running game did not hear of the second start's link"
grep -q "^pombles: .*already running" third.log || fail "the second start without a link did not refuse"
