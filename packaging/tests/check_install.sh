#!/usr/bin/env bash
# Installs the build tree into a scratch DESTDIR with the default prefix and checks what
# lands there.  Usage: check_install.sh BUILD_DIR HAVE_PROGRAM APP_ID ICON_SIZES
set -uo pipefail
build=$1 have_program=$2 id=$3 sizes=$4
if [ "$have_program" != 1 ]; then
    echo "the pebbler program is not part of this build: nothing to install"
    exit 77
fi
. "$(dirname "$0")/common.sh"

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
if ! DESTDIR=$dest cmake --install "$build" --prefix /usr/local >"$dest.log" 2>&1; then
    cat "$dest.log"; rm -f "$dest.log"
    echo "FAIL: cmake --install failed"; exit 1
fi
rm -f "$dest.log"
[ -z "$(ls -A "$dest" | grep -vx usr)" ] || fail "the install wrote outside the prefix: $(ls -A "$dest")"
check_tree "$dest/usr/local" "$id" "$sizes"
[ "$failures" -eq 0 ] && echo "install tree under /usr/local as expected"
exit "$failures"
