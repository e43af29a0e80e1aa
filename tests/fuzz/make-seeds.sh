#!/usr/bin/env bash
# Refreshes the committed seed corpora of the fuzz targets (tests/fuzz/corpus/NAME/) from the
# real-audio test corpus, plus the few formats no encoder here writes, built byte by byte.
#
#   make-seeds.sh CORPUS_DIR      CORPUS_DIR as made by tests/corpus/make-corpus.sh test
#
# Seeds are cut to 16 KB: the head of a file for the stream readers, its tail for the readers
# of the tags at the end. libFuzzer grows them from there.
set -euo pipefail

CORPUS=${1:?usage: make-seeds.sh CORPUS_DIR}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
OUT=$HERE/corpus
MAX=16384

rm -rf "$OUT"
mkdir -p "$OUT"

# put TARGET head|tail FILE...: one seed per file, named after its path in the corpus.
put() {
    local target=$1 part=$2 file rel
    shift 2
    mkdir -p "$OUT/$target"
    for file in "$@"; do
        rel=${file#"$CORPUS"/}
        if [[ $part == head ]]; then
            head -c "$MAX" "$file" >"$OUT/$target/${rel//\//_}"
        else
            tail -c "$MAX" "$file" >"$OUT/$target/${rel//\//_}"
        fi
    done
}

# The per-file target takes the extension's index (its list in targets/track.cpp) first.
put_track() {
    local index=$1 file
    shift
    mkdir -p "$OUT/track"
    for file in "$@"; do
        rel=${file#"$CORPUS"/}
        { printf "\\x$(printf %02x "$index")"; head -c "$MAX" "$file"; } >"$OUT/track/${rel//\//_}"
    done
}

shopt -s nullglob
mp3=("$CORPUS"/mpeg/*.mp3)
put mpeg head "${mp3[@]}"
put id3v2 head "${mp3[@]}"
put id3v1 tail "${mp3[@]}"
put apetag tail "$CORPUS"/wavpack/*.wv "$CORPUS"/musepack/*.mpc
put flac head "$CORPUS"/flac/*.flac
put vorbis head "$CORPUS"/vorbis/*.ogg "$CORPUS"/flac/*.ogg
put wav head "$CORPUS"/wav/*.wav
put wma head "$CORPUS"/wma/*.wma
put wavpack head "$CORPUS"/wavpack/*.wv
put musepack head "$CORPUS"/musepack/*.mpc
put_track 0 "${mp3[@]:0:4}"
put_track 1 "$CORPUS"/vorbis/*.ogg
put_track 4 "$CORPUS"/flac/stereo16.flac
put_track 5 "$CORPUS"/wavpack/default.wv
put_track 6 "$CORPUS"/wma/tagged.wma
put_track 7 "$CORPUS"/wav/list.wav
mapfile -t sheets < <(find "$CORPUS" -name '*.cue' | sort | head -n 8)
put cuesheet head "${sheets[@]}"

# Monkey's Audio (old and new header layout, the new one with a seek table) and Musepack
# stream version 7, as the reader tests build them.
python3 - "$OUT" <<'PY'
import os, struct, sys
out = sys.argv[1]
def put(target, name, data):
    os.makedirs(os.path.join(out, target), exist_ok=True)
    with open(os.path.join(out, target, name), "wb") as f:
        f.write(data)
old = b"MAC " + struct.pack("<HHHHIIIIII", 3970, 2000, 0x20, 2, 44100, 44, 0, 2, 146088, 1234)
descriptor = b"MAC " + struct.pack("<HHIIIIIII", 3990, 0, 52, 24, 12, 44, 3000, 0, 0) + b"\x5a" * 16
header = struct.pack("<HHIIIHHI", 4000, 0, 73728, 1000, 3, 24, 1, 96000)
seek = struct.pack("<III", 132, 1132, 2132)
put("monkey", "old-layout.ape", old + b"\x33" * 4000)
put("monkey", "new-layout.ape", descriptor + header + seek + b"RIFF" + b"\0" * 40 + b"\x33" * 3000)
sv7 = bytearray(b"MP+\x07" + struct.pack("<I", 441) + b"\0" * 24)
sv7[10], sv7[11], sv7[27] = 0xA0, 0x40, 115
put("musepack", "sv7.mpc", bytes(sv7) + b"\x33" * 4000)
sv5 = struct.pack("<II", 160 << 23 | 7 << 9, 441) + b"\0" * 24
put("musepack", "sv5.mpc", sv5 + b"\x33" * 4000)
PY

# Settings files in the encodings the reader tells apart, and the masks users write.
mkdir -p "$OUT/ini" "$OUT/mask"
printf '[Main]\r\nLeft=10\r\nTop=20\r\n; comment\r\n[ScanGridSizes]\r\nCol0=40\r\n' >"$OUT/ini/utf8.ini"
printf '\xff\xfe[\x00M\x00]\x00\r\x00\n\x00K\x00=\x00v\x00' >"$OUT/ini/utf16.ini"
printf '[\xcd\xe0\xf1\xf2\xf0\xee\xe9\xea\xe8]\r\nKey = \xc7\xed\xe0\xf7\xe5\xed\xe8\xe5 \r\n[main]\r\nkey=2\r\n' >"$OUT/ini/ansi.ini"
i=0
for mask in '%B - %Y - %A' '%Y - %A' '%B\%Y - %A' '[%Y] %B - %A (%F)' '%N - %T' '%N. %B - %T' '(%N) %T{' '%b - %y'; do
    printf "\\x$(printf %02x $((i % 3 | (i & 1) << 7)))%s" "$mask" >"$OUT/mask/mask-$i"
    i=$((i + 1))
done
# CDDB replies: a query with one match, with several (exact and inexact), none, and a read
# reply's xmcd entry in Windows-1251 with a track artist.
mkdir -p "$OUT/cddb"
printf '200 rock 7a0b9c0a Artist / Album\r\n' >"$OUT/cddb/query-200"
printf '211 close matches found\r\nrock 7a0b9c0a Artist / Album\r\nmisc 7a0b9c0b Other / Disc\r\n.\r\n' >"$OUT/cddb/query-211"
printf '210 exact matches found\r\nblues 0a0b0c0d A / B\r\n.\r\n' >"$OUT/cddb/query-210"
printf '202 No match found\r\n' >"$OUT/cddb/query-202"
printf '210 rock 7a0b9c0a CD database entry follows\r\n# xmcd\r\n#\r\n# Disc length: 2851 seconds\r\n#\r\n# Generated: by hand\r\n#\r\nDISCID=7a0b9c0a\r\nDTITLE=\xc0\xf0\xf2\xe8\xf1\xf2 / Album\r\nDYEAR=1999\r\nDGENRE=Rock\r\nTTITLE0=First\r\nTTITLE1=Guest / Second\r\nTTITLE1= (continued)\r\nEXTD=\r\nPLAYORDER=\r\n.\r\n' >"$OUT/cddb/read-xmcd"
echo "make-seeds: $(find "$OUT" -type f | wc -l) seeds in $OUT"
