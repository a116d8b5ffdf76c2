#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program.
source "$(dirname "$0")/common.sh"
ensure_packages "${build_packages[@]}"
build build
exec build/kestrin3
