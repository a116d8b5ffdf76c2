#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, headless: once in
# the Release build, then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer in a build tree of their own.
source "$(dirname "$0")/common.sh"
ensure_packages "${build_packages[@]}" desktop-file-utils xvfb xdotool

build build all -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure -j"$cores"

build build-sanitize all -DKESTRIN3_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23
export LSAN_OPTIONS="suppressions='$PWD/tests/lsan.supp':print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j"$cores"
