#!/usr/bin/env bash
# Builds the project and runs every test, then once more under
# AddressSanitizer and UndefinedBehaviorSanitizer. Both builds treat
# compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
# The end-to-end test runs the installer on a real X server.
bash scripts/deps.sh xvfb xdotool openbox x11-utils
bash scripts/build.sh build -DQUB_WERROR=ON
(cd build && ctest --output-on-failure -j"$(nproc)")
bash scripts/build.sh build-asan -DQUB_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DQUB_WERROR=ON
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j"$(nproc)")
