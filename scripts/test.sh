#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, headless.
source "$(dirname "$0")/common.sh"
ensure_packages "${build_packages[@]}"
build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
