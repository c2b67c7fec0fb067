#!/usr/bin/env bash
# Installs the Debian packages that building and running need, and the
# further ones named as arguments (run as root). fonts-liberation holds the
# face that the installer's dialogs are set in.
set -euo pipefail
packages=(build-essential cmake ninja-build libgtest-dev libgmock-dev zlib1g-dev
          clang libclang-rt-14-dev qt6-base-dev libgl-dev libxcb1-dev fonts-liberation "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
