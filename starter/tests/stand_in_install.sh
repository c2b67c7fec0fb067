#!/bin/sh
# Stand-in for the graphical installer, packed as _install.exe where the
# real one is not built. When QUB_INSTALL_RECORD names a file, it records
# there its working directory and then its arguments, one a line (renamed
# into place, so that a waiting test never reads half of it); otherwise it
# shows how it was started.
if [ -n "$QUB_INSTALL_RECORD" ]; then
  {
    pwd -P
    for arg in "$@"; do printf '%s\n' "$arg"; done
  } > "$QUB_INSTALL_RECORD.part" && mv "$QUB_INSTALL_RECORD.part" "$QUB_INSTALL_RECORD"
else
  echo "_install.exe started in $(pwd -P) with: $*"
fi
