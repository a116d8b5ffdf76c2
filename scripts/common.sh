# Shared by the scripts here: install the Debian packages that are missing,
# and build what changed. Only the installation ever runs through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(cmake make g++ qt6-base-dev)
cores=$(getconf _NPROCESSORS_ONLN)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive "$@"
  else
    command -v sudo >/dev/null && sudo "$@"
  fi
}

ensure_packages() {
  # Other systems name their packages differently: build with what is there.
  command -v dpkg >/dev/null || return 0

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  if ! { as_root apt-get update -qq && as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "Could not install the missing packages. Have them installed with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# build DIR TARGET [cmake options...]
build() {
  local dir=$1 target=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" --target "$target" -j"$cores"
}
