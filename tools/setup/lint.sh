#!/usr/bin/env bash
# usage: lint.sh [FOLDER_OR_FILE...]
# Runs clang-tidy (16 or later) over the sources, the whole tree unless told otherwise. CLANG_TIDY names another
# version, and JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$0")/../.."
(($#)) || set -- app engine game maker standins tests tools
[[ -f build/dev/compile_commands.json ]] || cmake --preset dev

# Clang cannot read GCC's precompiled header, so it is handed that header's text. Warnings are left to the compiler.
mkdir -p build/lint
sed -E 's/-Winvalid-pch -include /-w -Xclang -include -Xclang /; s/ -Werror / -w /' \
    build/dev/compile_commands.json >build/lint/compile_commands.json
find "$@" -name '*.cpp' -print0 |
    xargs -0 -r -n 1 -P "${JOBS:-$(nproc)}" "${CLANG_TIDY:-clang-tidy-16}" --quiet -p build/lint
