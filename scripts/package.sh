#!/usr/bin/env bash
# Builds the Debian package of Pebbler in build-package/ and prints its path.
# Install it with: sudo apt-get install ./build-package/pebbler_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release \
    -DPEBBLER_BUILD_TESTS=OFF -DPEBBLER_BUILD_BENCH=OFF >/dev/null
cmake --build build-package -j "${JOBS:-$(nproc)}"
if [ ! -x build-package/bin/pebbler ] || [ ! -f build-package/CPackConfig.cmake ]; then
    echo "package.sh: the build made no pebbler program, so there is nothing to package" >&2
    exit 1
fi
rm -f build-package/pebbler_*.deb
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/pebbler_*.deb
