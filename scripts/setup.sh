#!/usr/bin/env bash
# Installs the Debian 12 packages Pebbler needs, only those that are missing.
#   scripts/setup.sh test   what building and testing need
#   scripts/setup.sh run    what building and running the window need
#   scripts/setup.sh package what building the Debian package needs
set -euo pipefail

build_pkgs=(g++ make cmake qt6-base-dev qt6-multimedia-dev qt6-svg-dev libxkbcommon-dev libsqlite3-dev fonts-liberation2
            fp-utils-3.2.2 qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk)
# llvm-14 for llvm-symbolizer: sanitizer reports with names, which the leak suppressions match.
test_pkgs=(fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
           llvm-14 gnugo desktop-file-utils appstream dpkg-dev file lintian groff-base xdg-utils
           xvfb openbox x11-utils libxcb-damage0-dev goban-original-games librsvg2-bin poppler-utils
           sgf2dg)
run_pkgs=(xdg-utils xchm gnugo)
package_pkgs=(dpkg-dev file lintian)

case "${1:-test}" in
    test) wanted=("${build_pkgs[@]}" "${test_pkgs[@]}") ;;
    run)  wanted=("${build_pkgs[@]}" "${run_pkgs[@]}") ;;
    package) wanted=("${build_pkgs[@]}" "${package_pkgs[@]}") ;;
    *) echo "usage: $0 [test|run|package]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq -o DPkg::Lock::Timeout=300
"${sudo[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
