#!/usr/bin/env bash
# Installs what is missing, builds the program alone and starts it.
source "$(dirname "$0")/common.sh"
packages=("${build_packages[@]}")
if [ -n "${WAYLAND_DISPLAY:-}" ] || [ "${XDG_SESSION_TYPE:-}" = wayland ]; then
  packages+=(qt6-wayland)
fi
ensure_packages "${packages[@]}"
build build kestrin3 -DBUILD_TESTING=OFF
exec build/kestrin3
