#!/usr/bin/env bash
# Builds the project and runs its main job: the sample product's
# distribution, with the graphical installer packed into qub_inst.ar_, is
# installed from its first disk. The installer's wizard opens on the display.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'EOF'
run.sh: the graphical installer needs a display, and neither DISPLAY nor
WAYLAND_DISPLAY is set. To run it on a virtual X display instead:

  apt-get install -y xvfb
  xvfb-run -a bash scripts/run.sh
EOF
  exit 1
fi
bash scripts/deps.sh
bash scripts/build.sh build
# Builds the distribution and starts the installation from its first disk
# with a fresh temporary directory. QUBINST1 unpacks _install and starts it
# in a session of its own, then ends; the wizard goes on in that session.
rm -rf build/dist
build/bin/mkdist sample/qub13.manifest build/dist build/bin/_install
TMP=$(mktemp -d /tmp/qubinst-XXXXXX) build/dist/disk1/QUBINST1
