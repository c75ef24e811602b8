# Checks shared by the install and package tests. Each failure is printed; the caller
# exits with the count of failures.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expected_files ICON_SIZES: the files and links an install puts under the prefix.
expected_files() {
    local id=$1 sizes=$2
    echo games/pebbler
    echo lib/pebbler/pebbler
    echo lib/pebbler/modules/pebbler-sound.so
    echo lib/pebbler/PebblerHelp.chm
    for lang in de ja ko zh_CN zh_TW; do echo "lib/pebbler/PebblerHelp_$lang.chm"; done
    for page in index newgame play undo endgame clock files view keys computer diagrams library; do
        echo "lib/pebbler/help/$page.html"
    done
    echo lib/pebbler/help/library.png
    echo lib/pebbler/help/pebbler.css
    echo lib/pebbler/help/diagram.png
    for lang in de ja ko zh_CN zh_TW; do
        for page in index keys endgame; do echo "lib/pebbler/help/$lang/$page.html"; done
    done
    echo share/man/man6/pebbler.6.gz
    echo share/doc/pebbler/copyright
    echo share/doc/pebbler/changelog.gz
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    echo share/icons/hicolor/scalable/apps/pebbler.svg
    for n in $sizes; do echo "share/icons/hicolor/${n}x${n}/apps/pebbler.png"; done
}

# check_tree ROOT ID SIZES: ROOT is the installed prefix (e.g. DESTDIR/usr/local).
check_tree() {
    local root=$1 id=$2 sizes=$3

    local want have
    want=$(expected_files "$id" "$sizes" | sort)
    have=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
    if [ "$want" != "$have" ]; then
        fail "installed files differ from the expected list:"
        diff <(echo "$want") <(echo "$have") | sed 's/^/    /'
    fi

    local prog=$root/lib/pebbler/pebbler
    [ -f "$prog" ] && [ ! -L "$prog" ] && [ -x "$prog" ] || fail "$prog is not an executable file"
    [ "$(head -c 4 "$prog" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "$prog is not an ELF program"

    # Qt Multimedia is the sound module's, loaded with the first sound, not the program's.
    local module=$root/lib/pebbler/modules/pebbler-sound.so
    if [ -f "$prog" ] && [ -f "$module" ]; then
        readelf -d "$module" | grep -q 'NEEDED.*libQt6Multimedia' || fail "$module does not link Qt Multimedia"
        readelf -d "$prog" | grep -q 'NEEDED.*libQt6Multimedia' && fail "$prog links Qt Multimedia itself"
    fi

    local help=$root/lib/pebbler/PebblerHelp.chm
    [ "$(head -c 4 "$help" 2>/dev/null)" = ITSF ] || fail "$help is not a CHM file (no ITSF header)"

    # The package documents: a machine-readable copyright naming the licence, a changelog
    # dpkg can read for this version, and a man page that formats without warnings.
    local copyright=$root/share/doc/pebbler/copyright
    if [ -f "$copyright" ]; then
        head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
            fail "$copyright is not in the machine-readable format"
        grep -q '^Copyright: .*The Pebbler developers' "$copyright" || fail "$copyright names no holder"
        grep -q '^License: Expat' "$copyright" || fail "$copyright does not name the MIT (Expat) licence"
    fi
    local changelog=$root/share/doc/pebbler/changelog.gz
    if [ -f "$changelog" ]; then
        local parsed
        local plain
        plain=$(mktemp)
        gzip -dc "$changelog" >"$plain"
        parsed=$(dpkg-parsechangelog -l "$plain" -S Version 2>&1)
        rm -f "$plain"
        [ "$parsed" = "${PEBBLER_VERSION:-}" ] ||
            fail "$changelog gives version '$parsed', not '${PEBBLER_VERSION:-}'"
    fi
    local man=$root/share/man/man6/pebbler.6.gz
    if [ -f "$man" ]; then
        local warnings
        warnings=$(gzip -dc "$man" | LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -Tutf8 -ww -z 2>&1)
        [ -z "$warnings" ] || fail "$man gives groff warnings: $warnings"
        local text
        text=$(gzip -dc "$man" | groff -man -Tascii -P-c -P-b -P-u 2>/dev/null)
        for word in --convert --step --numbers --version Ctrl+O Ctrl+Shift+S PebblerHelp.chm; do
            # A here-string: grep -q leaving a pipe early would fail echo, under pipefail.
            grep -q -- "$word" <<<"$text" || fail "$man does not mention $word"
        done
    fi
    local keys=$root/lib/pebbler/help/keys.html
    if [ -f "$keys" ] && ! cmp -s "$keys" "$(dirname "${BASH_SOURCE[0]}")/../../help/keys.html"; then
        fail "the installed keys.html is not the help's page"
    fi

    local link=$root/games/pebbler
    if [ ! -L "$link" ]; then
        fail "$link is not a symbolic link"
    else
        [ "$(readlink "$link")" = ../lib/pebbler/pebbler ] ||
            fail "$link points to '$(readlink "$link")', not ../lib/pebbler/pebbler"
        [ "$(readlink -f "$link")" = "$(readlink -f "$prog")" ] || fail "$link does not reach $prog"
    fi

    # The translations travel inside the program: its command line speaks each language.
    if [ -x "$prog" ]; then
        local home locale word first
        home=$(mktemp -d)
        while read -r locale word; do
            first=$(env -i PATH="$PATH" HOME="$home" LANG="$locale.UTF-8" \
                QT_QPA_PLATFORM=offscreen "$prog" --help 2>&1 | head -n1)
            [[ $first == *"$word"* ]] || fail "$prog --help under $locale begins '$first'"
        done <<'EOF'
de_DE Aufruf:
ja_JP 使い方:
ko_KR 사용 방법:
zh_CN 选项
zh_TW 選項
EOF
        rm -rf "$home"
    fi

    local desktop=$root/share/applications/$id.desktop
    if [ -f "$desktop" ]; then
        grep -qx 'Exec=pebbler %f' "$desktop" || fail "$desktop does not start 'pebbler %f'"
        for lang in de ja ko zh_CN zh_TW; do
            for key in GenericName Comment; do
                grep -q "^$key\[$lang\]=." "$desktop" || fail "$desktop has no $key[$lang]"
            done
        done
        local icon
        icon=$(sed -n 's/^Icon=//p' "$desktop")
        [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
            fail "the desktop entry's icon '$icon' is not installed"
    fi

    local metainfo=$root/share/metainfo/$id.metainfo.xml
    if [ -f "$metainfo" ]; then
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
            fail "$metainfo does not launch $id.desktop"
        grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo does not carry the id $id"
        for lang in de ja ko zh_CN zh_TW; do
            grep -q "<summary xml:lang=\"$lang\">" "$metainfo" ||
                fail "$metainfo has no summary in $lang"
        done
    fi

    # A PNG keeps its width and height as big-endian words at bytes 16 and 20.
    for n in $sizes; do
        local png=$root/share/icons/hicolor/${n}x${n}/apps/pebbler.png
        [ -f "$png" ] || continue
        local wh
        wh=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
        [ "$wh" = "${n}x${n}" ] || fail "$png is $wh, not ${n}x${n}"
    done
}
