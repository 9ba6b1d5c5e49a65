#!/usr/bin/env bash
# usage: bench_away_test.sh BENCH
# A copy of the bench away from its content must refuse in one line, and not time an empty screen.
set -euo pipefail
bench=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/elsewhere/bin"
cp "$bench" "$folder/elsewhere/bin/"
for name in crowd hub; do
    status=0
    "$folder/elsewhere/bin/bench" "$name" >"$folder/out" 2>"$folder/err" || status=$?
    if [[ $status -eq 0 || -s $folder/out || $(wc -l <"$folder/err") -ne 1 ]] ||
        ! grep -q "^bench: The game's content is missing from $folder/elsewhere/content.$" "$folder/err"; then
        echo "bench $name exited with $status, printing:"
        cat "$folder/out" "$folder/err"
        exit 1
    fi
done
