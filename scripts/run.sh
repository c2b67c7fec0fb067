#!/usr/bin/env bash
# Builds the project and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build
# Builds the sample product's distribution and starts the installation from
# its first disk with a fresh temporary directory.
installer=build/bin/_install
[ -x "$installer" ] || installer=starter/tests/stand_in_install.sh
rm -rf build/dist
build/bin/mkdist sample/qub13.manifest build/dist "$installer"
TMP=$(mktemp -d /tmp/qubinst-XXXXXX) build/dist/disk1/QUBINST1
