#!/usr/bin/env bash
# Builds the game and starts it from its program folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERBAGORA_TESTS=OFF >/dev/null
cmake --build "$here/build"
exec "$here/build/verbagora/verbagora" "$@"
