#!/usr/bin/env bash
# Packs the build tree with CPack into a scratch folder and checks the .deb: its name,
# its control fields and its file list.
# Usage: check_deb.sh BUILD_DIR HAVE_PROGRAM APP_ID VERSION ICON_SIZES
set -uo pipefail
build=$1 have_program=$2 id=$3 version=$4 sizes=$5
if [ "$have_program" != 1 ]; then
    echo "the pebbler program is not part of this build: nothing to package"
    exit 77
fi
. "$(dirname "$0")/common.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack failed"; exit 1
fi

arch=$(dpkg --print-architecture)
deb=$out/pebbler_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
    echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$out" && ls ./*.deb 2>/dev/null)"
    exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pebbler ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# dpkg-shlibdeps must have found the Qt libraries the program and its sound module link.
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6multimedia6 libqt6svg6; do
    field Depends | tr ',' '\n' | grep -q "^ *$lib\b" || fail "Depends lacks $lib: $(field Depends)"
done
# Chinese, Japanese and Korean texts need a font that has them.
field Recommends | tr ',' '\n' | grep -q "^ *fonts-noto-cjk\b" ||
    fail "Recommends lacks fonts-noto-cjk: $(field Recommends)"

# The file list: every entry owned by root, and unpacked it must be the install tree
# under /usr.
# Texts are searched as here-strings: grep -q leaving a pipe early would fail its writer,
# and under pipefail the search, at random.
listing=$(dpkg-deb -c "$deb")
awk '$2 != "root/root" {print}' <<<"$listing" | grep -q . &&
    fail "entries not owned by root: $(awk '$2 != "root/root"' <<<"$listing")"
grep -q ' ./usr/games/pebbler -> \.\./lib/pebbler/pebbler$' <<<"$listing" ||
    fail "the file list has no link usr/games/pebbler -> ../lib/pebbler/pebbler"
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
check_tree "$out/root/usr" "$id" "$sizes"
# The metadata as installed: its desktop entry and icon must be found beside it.
appstreamcli validate-tree --no-net "$out/root" || fail "appstreamcli validate-tree failed"
[ -z "$(ls -A "$out/root" | grep -vx usr)" ] || fail "the package holds files outside /usr"

# Debian's own package checker: no errors; its warnings are printed for the record.
if ! command -v lintian >/dev/null; then
    fail "lintian is not installed (scripts/setup.sh test installs it)"
else
    report=$(lintian --tag-display-limit 0 "$deb" 2>&1)
    echo "lintian:"
    echo "$report" | sed 's/^/    /'
    grep -q '^E: ' <<<"$report" && fail "lintian reports errors"
fi

if [ "$failures" -eq 0 ]; then
    echo "$(basename "$deb") as expected; Depends: $(field Depends)"
    echo "$listing"
fi
exit "$failures"
