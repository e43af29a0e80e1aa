#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its control data and contents with
# dpkg-deb: the dependencies found by dpkg-shlibdeps and every installed file.
#   check-package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null || fail "cpack failed"
debs=("$out"/kelvaro_*.deb)
[ -f "${debs[0]}" ] || fail "no kelvaro_*.deb made"
deb=${debs[0]}

info=$(dpkg-deb --info "$deb")
grep -q '^ Package: kelvaro$' <<<"$info" || fail "package name is not kelvaro"
grep -q '^ Depends: .*libqt6widgets6' <<<"$info" || fail "Depends lacks the Qt widgets library: $info"
grep -q '^ Depends: .*libflac' <<<"$info" || fail "Depends lacks libFLAC"
grep -q '^ Depends: .*libgsf' <<<"$info" || fail "Depends lacks libgsf, which the export module links"
grep -q '^ Depends: .*libcdio' <<<"$info" || fail "Depends lacks libcdio, which the disc module links"
grep -q '^ Depends: .*libqt6network6' <<<"$info" || fail "Depends lacks QtNetwork, which the disc module links"
# The release build allocates through tcmalloc (the sanitizer builds bring their own allocator).
if ldd "$build/src/kelvaro-cli" | grep -q libtcmalloc_minimal; then
  grep -q '^ Depends: .*libtcmalloc-minimal4' <<<"$info" || fail "Depends lacks tcmalloc, which both programs allocate through"
fi

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/kelvaro ./usr/bin/kelvaro-cli ./usr/lib/kelvaro/libkelvaro-office.so ./usr/lib/kelvaro/libkelvaro-disc.so \
            ./usr/share/applications/org.marrowby.Kelvaro.desktop \
            ./usr/share/metainfo/org.marrowby.Kelvaro.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/kelvaro.svg \
            ./usr/share/icons/hicolor/48x48/apps/kelvaro.png \
            ./usr/share/man/man1/kelvaro-cli.1; do
  grep -qx "$path" <<<"$contents" || fail "$path missing from the package"
done
echo "check-package: $(basename "$deb") holds everything"
