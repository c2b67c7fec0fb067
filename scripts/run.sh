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
# A warning of this machine's compiler does not stop the user's build, even
# where scripts/test.sh has built with warnings as errors before.
bash scripts/build.sh build -DQUB_WERROR=OFF
# Builds the distribution and starts the installation from its first disk
# with a fresh temporary directory. QUBINST1 unpacks _install and starts it
# in a session of its own, then ends; the wizard goes on in that session,
# and this script waits for it, so that a virtual display outlives it.
rm -rf build/dist
build/bin/mkdist sample/qub13.manifest build/dist build/bin/_install
tmp=$(mktemp -d /tmp/qubinst-XXXXXX)
echo "The product is installed into C:\\QUB13\\ by default, that is ${OS2_DRIVE_C:-$HOME}/QUB13."
echo "When the installer asks for Disk 2, enter this path in its field:"
echo
echo "  $PWD/build/dist/disk2"
TMP=$tmp build/dist/disk1/QUBINST1
# The installer's command line names the temporary directory.
while pgrep -f -- "${tmp##*/}" > /dev/null; do sleep 1; done
echo "The installer has ended."
