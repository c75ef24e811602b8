#!/usr/bin/env bash
# Runs the test command, scripts/test.sh, in a fresh minimal Debian 12 (debootstrap
# --variant=minbase bookworm) that holds nothing but what scripts/setup.sh test installs,
# so a package a test needs and setup.sh lacks shows as a failure here.
#
#   sudo bash scripts/chroot-test.sh [--keep] [MIRROR]
#
# Needs root, debootstrap and the network. The checkout's files (tracked and untracked, not
# ignored: no build folders) are copied to /src in the new system. --keep leaves the
# system in place and prints where. PEBBLER_JOBS limits the build's jobs inside.
#
# Exit status: that of scripts/test.sh; 77 when the test could not be run (not root, no
# debootstrap, or the mirror could not be reached), so that CI can tell a skip from a
# failure.
set -uo pipefail
cd "$(dirname "$0")/.."

keep=0
if [ "${1:-}" = "--keep" ]; then
    keep=1
    shift
fi
mirror=${1:-http://deb.debian.org/debian}
skip() {
    echo "chroot-test: skipped: $*" >&2
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "needs root"
command -v debootstrap >/dev/null || skip "needs debootstrap (apt-get install debootstrap)"

root=$(mktemp -d /var/tmp/pebbler-chroot.XXXXXX)
# mktemp makes it 0700: as the new system's / it would shut out every user but root, and
# the tests that drop to an unprivileged user could not reach /tmp.
chmod 755 "$root"
mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null; done
    if [ "$keep" -eq 1 ]; then
        echo "chroot-test: the system stays in $root"
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT

echo "== debootstrap minbase bookworm into $root"
if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1; then
    tail -n 20 "$root.log" >&2
    rm -f "$root.log"
    skip "debootstrap from $mirror failed"
fi
rm -f "$root.log"

mount_in() {
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2" && mounted+=("$root$2")
}
mount_in proc /proc -t proc || exit 1
mount_in sysfs /sys -t sysfs || exit 1
mount_in /dev /dev --bind || exit 1
mount_in devpts /dev/pts -t devpts || exit 1
mount_in tmpfs /tmp -t tmpfs || exit 1
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== copying the checkout to /src"
mkdir -p "$root/src"
if git rev-parse --git-dir >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -C "$root/src" -xf -
else
    tar --exclude='./build*' -cf - . | tar -C "$root/src" -xf -
fi

inside() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ${PEBBLER_JOBS:+PEBBLER_JOBS=$PEBBLER_JOBS} "$@"
}

# What fails to download is the network's fault; a package that does not exist is ours.
echo "== scripts/setup.sh test"
if ! inside bash -c 'cd /src && bash scripts/setup.sh test' >"$root/setup.log" 2>&1; then
    tail -n 30 "$root/setup.log" >&2
    if grep -qE "Unable to locate package|has no installation candidate|unmet dependencies" \
        "$root/setup.log"; then
        exit 1
    fi
    skip "the packages could not be fetched"
fi

echo "== scripts/test.sh"
inside bash -c 'cd /src && bash scripts/test.sh'
