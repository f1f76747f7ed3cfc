#!/usr/bin/env bash
# Builds the program and starts it; an optional .aie/.aip path is passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/varistell "$@"
