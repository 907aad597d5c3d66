#!/usr/bin/env bash
# Installs the Debian packages of the given sets (tools/debian-packages/SET.txt:
# runtime, build, test, tools; all four when none is named) with apt-get. Does
# nothing when they are all installed already. Needs root, or sudo; without
# either it says what to run and stops before changing anything.
#
#   tools/setup.sh [runtime|build|test|tools ...]
set -euo pipefail
cd "$(dirname "$0")/.."

sets=("$@")
[ ${#sets[@]} -gt 0 ] || sets=(runtime build test tools)
lists=()
for set in "${sets[@]}"; do
    if [ ! -f "tools/debian-packages/$set.txt" ]; then
        echo "setup: no package set '$set' (runtime, build, test, tools)" >&2
        exit 2
    fi
    lists+=("tools/debian-packages/$set.txt")
done

if ! command -v dpkg-query > /dev/null || ! command -v apt-get > /dev/null; then
    echo "setup: this is not a Debian system (no dpkg-query or apt-get); install the packages of ${lists[*]} by hand" >&2
    exit 1
fi

mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "${lists[@]}" | grep -v '^$' | sort -u)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -eq 0 ]; then
    echo "setup: all ${#packages[@]} Debian packages of ${sets[*]} are installed"
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null; then
        echo "setup: these packages are missing: ${missing[*]}" >&2
        echo "setup: run as root (there is no sudo here):" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
