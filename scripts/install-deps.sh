#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Kelvaro needs.
# Idempotent: packages already present are left alone, so a second run costs one dpkg query.
set -euo pipefail

BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev
  libflac-dev libvorbis-dev libcdio-dev libpcre2-dev libgsf-1-dev libxlsxwriter-dev
  libgoogle-perftools-dev
  libgtest-dev
  # make fuzz: libFuzzer comes with clang
  clang libfuzzer-14-dev
)

# Real encoders make the test corpus and the demo collection; the office suite and xlrd read
# back what the exporters write; xvfb gives the GUI a display when a person wants to look at it;
# desktop-file-utils checks the file manager entries and gio (libglib2.0-bin) launches them.
TEST_PACKAGES=(
  lame vorbis-tools flac wavpack musepack-tools ffmpeg
  python3-xlrd desktop-file-utils libglib2.0-bin appstream man-db dpkg-dev xvfb fonts-dejavu-core
  eyed3 python3-mutagen
  libreoffice-calc-nogui libreoffice-writer-nogui
)

# make bench compares the scan with a TagLib scanner and counts its system calls.
BENCH_PACKAGES=(libtag1-dev strace time)

missing=()
for pkg in "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  SUDO=(sudo)
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
