#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the benchmark on a
# private X server (start-up and memory against a bare Qt window, and the
# fastest color timer). Not part of the tests.
source "$(dirname "$0")/common.sh"
ensure_packages "${build_packages[@]}" xvfb xauth
build build kestrin3_bench
exec xvfb-run -a -s "-screen 0 800x600x24" env QT_QPA_PLATFORM=xcb build/bench/kestrin3_bench "$@"
