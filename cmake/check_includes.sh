#!/bin/sh
# usage: check_includes.sh FOLDER 'allowed|folders' STAMP
if grep -rsnE --include='*.cpp' --include='*.hpp' '^#include "' "$1" | grep -vE "#include \"($2)/"; then
    echo "error: $1 may only include from: $2" >&2
    exit 1
fi
touch "$3"
