#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what desktops, software centres and `man`
# will read from it, with their own validators.
#   check-install.sh BUILD_DIR
set -euo pipefail

build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

fail() { echo "check-install: $*" >&2; exit 1; }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
root="$dest/usr"

for program in kelvaro kelvaro-cli; do
  [ -x "$root/bin/$program" ] || fail "bin/$program not installed"
done

desktop_files=("$root"/share/applications/*.desktop)
[ -e "${desktop_files[0]}" ] || fail "no desktop entry installed"
for desktop in "${desktop_files[@]}"; do
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  grep -qx 'Exec=kelvaro %f' "$desktop" || fail "$desktop does not start kelvaro on a folder"
done

metainfo=("$root"/share/metainfo/*.metainfo.xml)
[ -e "${metainfo[0]}" ] || fail "no metainfo installed"
appstreamcli validate --no-net "${metainfo[@]}" >/dev/null || fail "appstreamcli rejects the metainfo"

[ -f "$root/share/icons/hicolor/scalable/apps/kelvaro.svg" ] || fail "scalable icon missing"
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/kelvaro.png"
  [ -f "$icon" ] || fail "icon ${size}x${size} missing"
  file -b "$icon" | grep -q "PNG image data, $size x $size" || fail "icon ${size}x${size} has another size"
done

page="$root/share/man/man1/kelvaro-cli.1"
[ -f "$page" ] || fail "manual page missing"
rendered=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man cannot render the manual page"
grep -q 'EXIT STATUS' <<<"$rendered" || fail "the rendered manual page lacks its sections"

[ -f "$root/share/kelvaro/translations/kelvaro_en.qm" ] || fail "English translation missing"
found=$("$root/bin/kelvaro-cli" --version) || fail "the installed kelvaro-cli does not run"
grep -qx "translations: $root/share/kelvaro/translations" <<<"$found" \
  || fail "the installed kelvaro-cli does not find its translations: $found"
grep -qx "help: $root/share/kelvaro/Help/Index.html" <<<"$found" \
  || fail "the installed kelvaro-cli does not find its help page: $found"

# The Excel writers live in a module of their own that the installed program must find.
album="$dest/Artist - 2001 - Album"
mkdir -p "$album"
/usr/bin/python3 -c 'import sys, wave
w = wave.open(sys.argv[1], "wb"); w.setnchannels(2); w.setsampwidth(2); w.setframerate(44100)
w.writeframes(bytes(44100 * 4)); w.close()' "$album/01 - Track.wav"
for format in xls xlsx; do
  "$root/bin/kelvaro-cli" scan --format "$format" --output "$dest/albums.$format" "$album" >/dev/null \
    || fail "the installed kelvaro-cli cannot export $format"
done
[ "$(/usr/bin/python3 -c 'import sys, xlrd; print(xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).nrows)' "$dest/albums.xls")" = 2 ] \
  || fail "the installed kelvaro-cli wrote no readable Excel 97 file"

# So do drives and disc images: a disc image of one three-second audio track.
head -c $((2352 * 75 * 3)) /dev/zero >"$dest/disc.bin"
printf 'FILE "disc.bin" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n' >"$dest/disc.cue"
disc=$("$root/bin/kelvaro-cli" cd --image "$dest/disc.cue") || fail "the installed kelvaro-cli cannot read a disc image"
grep -q '"cddb_id": "02000301"' <<<"$disc" || fail "the installed kelvaro-cli read the disc image wrongly: $disc"

echo "check-install: everything in place"
