#!/usr/bin/env bash
# Builds a collection of small, real audio albums with the real encoders.
#
#   make-corpus.sh demo OUTDIR   the collection that `make run` opens
#   make-corpus.sh test OUTDIR   the collection the end-to-end tests scan
#
# Every track is one to three seconds of a generated tone, so a whole
# collection takes seconds to build. Albums are laid out the way traders lay
# them out ("Artist - YYYY - Album/01 - Title.ext"); some are clean and some
# carry the problems the scanner reports (gaps in the numbering, mixed tags,
# mixed bitrates, default track names, folders that fit no mask ...).
#
# The result is cached: OUTDIR/.complete holds the mode and a hash of this
# script, and a matching stamp makes the script exit at once. The collection
# is built in OUTDIR.tmp and renamed at the end, so an interrupted run never
# leaves half a collection behind. Fixed tones, serial numbers and bit-exact
# ffmpeg output make repeated runs produce the same bytes.
set -euo pipefail

# Encoders take tag texts from the command line in the locale's charset;
# the texts below are UTF-8.
export LC_ALL=C.UTF-8

PROG=${0##*/}
SCRIPT=$(readlink -f "${BASH_SOURCE[0]}")

usage() {
    echo "usage: $PROG demo|test OUTDIR" >&2
    exit 2
}

die() {
    echo "$PROG: $*" >&2
    exit 1
}

# Debian package of every program the collection needs, for the error text.
declare -A PACKAGE_OF=(
    [ffmpeg]=ffmpeg [lame]=lame [oggenc]=vorbis-tools [flac]=flac
    [wavpack]=wavpack [mpcenc]=musepack-tools [iconv]=libc-bin
    [sha256sum]=coreutils
)

need_tools() {
    local tool missing=()
    for tool in "${!PACKAGE_OF[@]}"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool (Debian package ${PACKAGE_OF[$tool]})")
    done
    if ((${#missing[@]})); then
        printf '%s: missing encoder: %s\n' "$PROG" "${missing[@]}" >&2
        exit 1
    fi
}

# Runs an encoder with its chatter captured; shows the chatter only when it fails.
run() {
    if ! "$@" >"$WORK/run.log" 2>&1; then
        echo "$PROG: failed: $*" >&2
        tail -n 20 "$WORK/run.log" >&2
        exit 1
    fi
}

# ---------------------------------------------------------------- sources

# make_wav SECONDS FREQ: a stereo 44.1 kHz 16-bit tone (right channel a fifth
# above the left, so joint-stereo encoders have a real side signal). Cached
# in the work folder, so the same tone is generated once. Prints the path.
make_wav() {
    local seconds=$1 freq=$2
    local wav="$WORK/wav/${freq}Hz-${seconds}s.wav"
    if [[ ! -f $wav ]]; then
        mkdir -p "$WORK/wav"
        run ffmpeg -nostdin -v error -y -f lavfi \
            -i "aevalsrc=0.5*sin($freq*2*PI*t)|0.4*sin($freq*1.5*2*PI*t):s=44100:d=$seconds" \
            -map_metadata -1 -fflags +bitexact -flags +bitexact -c:a pcm_s16le "$wav"
    fi
    printf '%s\n' "$wav"
}

# Tone and length of track N of an album: different for neighbouring tracks,
# one to three seconds long.
track_seconds() { echo $((1 + $1 % 3)); }
track_freq() { echo $((220 + 55 * $1)); }

# make_jpeg PATH COLOUR: a small plain JPEG, as a cover scan stands in a folder.
make_jpeg() {
    mkdir -p "$(dirname "$1")"
    run ffmpeg -nostdin -v error -y -f lavfi -i "color=c=$2:s=120x120" -frames:v 1 \
        -map_metadata -1 -fflags +bitexact -flags +bitexact "$1"
}

# make_log PATH TEXT...: a rip log; only its extension matters to the scanner.
make_log() {
    mkdir -p "$(dirname "$1")"
    local path=$1
    shift
    printf '%s\r\n' "Rip log" "" "$@" "" "No errors occurred" "End of status report" >"$path"
}

# make_cue PATH LINE...: a CUE sheet as rippers on Russian systems write it:
# Windows-1251 without a byte order mark and CR LF line ends.
make_cue() {
    local path=$1
    shift
    printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP1251 >"$path"
}

# ---------------------------------------------------------------- tags

# Tags are passed around as key=value words with the keys
# title, artist, album, year, track, genre and comment.
tag_key() { printf '%s\n' "${1%%=*}"; }
tag_value() { printf '%s\n' "${1#*=}"; }

# tag_lookup KEY TAG...: the value of KEY, empty when it is not given.
tag_lookup() {
    local key=$1 tag
    shift
    for tag in "$@"; do
        [[ $(tag_key "$tag") == "$key" ]] && { tag_value "$tag"; return; }
    done
    true
}

# Genre number of the ID3v1 list for the genres used here; 255 = none.
id3v1_genre() {
    case $1 in
        Blues) echo 0 ;; Jazz) echo 8 ;; Pop) echo 13 ;; Rock) echo 17 ;;
        Ambient) echo 26 ;; Electronic) echo 52 ;; Folk) echo 80 ;; *) echo 255 ;;
    esac
}

# id3v1_field TEXT WIDTH: TEXT in Windows-1251, cut and NUL-padded to WIDTH bytes.
id3v1_field() {
    local width=$2 n
    printf '%s' "$1" | iconv -f UTF-8 -t CP1251 >"$WORK/field"
    n=$(stat -c %s "$WORK/field")
    ((n > width)) && n=$width
    head -c "$n" "$WORK/field"
    head -c $((width - n)) /dev/zero
}

# put_byte N: the byte N (0 to 255).
put_byte() { printf '%b' "\\0$(printf '%03o' "$1")"; }

# append_id3v1 FILE TAG...: appends an ID3v1.1 tag. Encoders write ID3v1 in
# Latin-1 at best, while Russian collections carry Windows-1251 there, so the
# 128 bytes are written here.
append_id3v1() {
    local file=$1
    shift
    local track genre
    track=$(tag_lookup track "$@")
    track=${track%%/*}
    genre=$(id3v1_genre "$(tag_lookup genre "$@")")
    {
        printf 'TAG'
        id3v1_field "$(tag_lookup title "$@")" 30
        id3v1_field "$(tag_lookup artist "$@")" 30
        id3v1_field "$(tag_lookup album "$@")" 30
        id3v1_field "$(tag_lookup year "$@")" 4
        id3v1_field "$(tag_lookup comment "$@")" 28
        printf '\0'
        put_byte "$((10#${track:-0}))"
        put_byte "$genre"
    } >>"$file"
}

# ---------------------------------------------------------------- encoders

# encode_<format> OUT WAV QUALITY TAG...: one track in that format, tagged
# with the format's own tag kind. QUALITY is the encoder setting, empty for
# the format's default. No TAG words make an untagged file.

# MP3 by LAME: QUALITY "192" is CBR 192 kbit/s, "V4" is VBR preset 4.
# ID3v2.3 in UTF-16 from LAME, ID3v1 in Windows-1251 appended.
encode_mp3() {
    local out=$1 wav=$2 quality=${3:-192}
    shift 3
    local args=(--quiet --noreplaygain)
    case $quality in
        V*) args+=(-V "${quality#V}") ;;
        *) args+=(-b "$quality" --cbr) ;;
    esac
    if (($#)); then
        args+=(--id3v2-only --id3v2-utf16)
        local tag
        for tag in "$@"; do
            case $(tag_key "$tag") in
                title) args+=(--tt) ;; artist) args+=(--ta) ;; album) args+=(--tl) ;;
                year) args+=(--ty) ;; track) args+=(--tn) ;; genre) args+=(--tg) ;;
                comment) args+=(--tc) ;; *) die "unknown tag $tag" ;;
            esac
            args+=("$(tag_value "$tag")")
        done
    fi
    run lame "${args[@]}" "$wav" "$out"
    (($#)) && append_id3v1 "$out" "$@"
    true
}

# The Vorbis comment names of the tag keys (Ogg Vorbis and FLAC).
vorbis_comments() {
    local tag key
    for tag in "$@"; do
        case $(tag_key "$tag") in
            title) key=TITLE ;; artist) key=ARTIST ;; album) key=ALBUM ;; year) key=DATE ;;
            track) key=TRACKNUMBER ;; genre) key=GENRE ;; comment) key=COMMENT ;;
            *) die "unknown tag $tag" ;;
        esac
        printf '%s=%s\n' "$key" "$(tag_value "$tag")"
    done
}

# The APEv2 item names of the tag keys (WavPack and Musepack).
ape_items() {
    local tag key
    for tag in "$@"; do
        case $(tag_key "$tag") in
            title) key=Title ;; artist) key=Artist ;; album) key=Album ;; year) key=Year ;;
            track) key=Track ;; genre) key=Genre ;; comment) key=Comment ;;
            *) die "unknown tag $tag" ;;
        esac
        printf '%s=%s\n' "$key" "$(tag_value "$tag")"
    done
}

# Ogg Vorbis by oggenc. The stream serial is random unless given, so it is
# taken from the file's name.
encode_ogg() {
    local out=$1 wav=$2 quality=${3:-3}
    shift 3
    local serial args=(-Q -q "$quality") comment
    serial=$(printf '%s' "${out##*/}" | cksum | cut -d' ' -f1)
    args+=(-s "$((serial % 2147483647))")
    while IFS= read -r comment; do args+=(-c "$comment"); done < <(vorbis_comments "$@")
    run oggenc "${args[@]}" -o "$out" "$wav"
}

encode_flac() {
    local out=$1 wav=$2 quality=${3:-5}
    shift 3
    local args=(-s -f "-$quality") comment
    while IFS= read -r comment; do args+=(-T "$comment"); done < <(vorbis_comments "$@")
    run flac "${args[@]}" -o "$out" "$wav"
}

encode_wv() {
    local out=$1 wav=$2 quality=${3:-}
    shift 3
    local args=(-q -y) item
    [[ -n $quality ]] && args+=("$quality")
    while IFS= read -r item; do args+=(-w "$item"); done < <(ape_items "$@")
    run wavpack "${args[@]}" "$wav" -o "$out"
}

# Musepack by mpcenc, which writes stream version 8.
encode_mpc() {
    local out=$1 wav=$2 quality=${3:---standard}
    shift 3
    local args=(--silent --overwrite "$quality") item
    while IFS= read -r item; do args+=(--tag "$item"); done < <(ape_items "$@")
    run mpcenc "${args[@]}" "$wav" "$out"
}

# ---------------------------------------------------------------- albums

# make_track FORMAT[:QUALITY] DIR FILE-NAME N TAG...: track N of an album
# (N picks tone and length), written to DIR/FILE-NAME.FORMAT.
make_track() {
    local format=${1%%:*} quality='' dir=$2 name=$3 n=$4
    [[ $1 == *:* ]] && quality=${1#*:}
    shift 4
    mkdir -p "$dir"
    encode_"$format" "$dir/$name.$format" "$(make_wav "$(track_seconds "$n")" "$(track_freq "$n")")" \
        "$quality" "$@"
}

# make_album FORMAT[:QUALITY] DIR ARTIST YEAR ALBUM GENRE "NN|Title"...:
# fully tagged tracks named "NN - Title". The numbers come from the list,
# so leaving one out makes a gap.
make_album() {
    local format=$1 dir=$2 artist=$3 year=$4 album=$5 genre=$6 entry
    shift 6
    for entry in "$@"; do
        local nn=${entry%%|*} title=${entry#*|}
        make_track "$format" "$dir" "$nn - $title" "$((10#$nn))" \
            "title=$title" "artist=$artist" "album=$album" "year=$year" \
            "track=$((10#$nn))" "genre=$genre"
    done
}

# make_image_album DIR ARTIST YEAR ALBUM GENRE "Title"...: one FLAC image of
# all tracks named after the album, as the image mask expects, with its CUE
# sheet beside it. The image carries album tags only; the track titles live
# in the sheet.
make_image_album() {
    local dir=$1 artist=$2 year=$3 album=$4 genre=$5
    shift 5
    local base="$artist - $year - $album" seconds=2 i=0 title
    local cue=("REM GENRE $genre" "REM DATE $year" 'REM COMMENT "Rip log attached"'
        "PERFORMER \"$artist\"" "TITLE \"$album\"" "FILE \"$base.flac\" WAVE")
    for title in "$@"; do
        i=$((i + 1))
        cue+=("$(printf '  TRACK %02d AUDIO' "$i")" "    TITLE \"$title\"" "    PERFORMER \"$artist\""
            "$(printf '    INDEX 01 %02d:%02d:00' $(((i - 1) * seconds / 60)) $(((i - 1) * seconds % 60)))")
    done
    mkdir -p "$dir"
    encode_flac "$dir/$base.flac" "$(make_wav $((i * seconds)) 330)" "" \
        "artist=$artist" "album=$album" "year=$year" "genre=$genre"
    make_cue "$dir/$base.cue" "${cue[@]}"
}

# ---------------------------------------------------------------- collections

build_demo() {
    local root=$1 dir

    # Clean: MP3 CBR 192 with ID3v1 and ID3v2, cover and log.
    dir="$root/Кино - 1988 - Группа крови"
    make_album mp3:192 "$dir" "Кино" 1988 "Группа крови" Rock \
        "01|Группа крови" "02|Закрой за мной дверь" "03|Война" "04|Спокойная ночь"
    make_jpeg "$dir/cover.jpg" 0x8a1c1c
    make_log "$dir/rip.log" "Кино / Группа крови" "Track  1  Copy OK" "Track  2  Copy OK" \
        "Track  3  Copy OK" "Track  4  Copy OK"

    # Clean: FLAC tracks with Vorbis comments; the cover scan sits in a
    # sub-folder with an upper-case extension.
    dir="$root/Northern Pike - 2003 - Quiet Harbour"
    make_album flac "$dir" "Northern Pike" 2003 "Quiet Harbour" Folk \
        "01|Harbour Lights" "02|Rope and Anchor" "03|Slow Tide"
    make_jpeg "$dir/Scans/front.JPG" 0x1c4a8a
    make_log "$dir/Northern Pike - Quiet Harbour.log" "Track  1  Copy OK" "Track  2  Copy OK" \
        "Track  3  Copy OK"

    # Clean: Ogg Vorbis with a cover.
    dir="$root/Lumen Drive - 2011 - Night Signals"
    make_album ogg "$dir" "Lumen Drive" 2011 "Night Signals" Electronic \
        "01|Night Signals" "02|Relay" "03|Static Bloom" "04|Last Train Out"
    make_jpeg "$dir/cover.jpg" 0x202040

    # Track 03 is missing and track 05 carries no tags at all.
    dir="$root/Белая Полоса - 1996 - Северный ветер"
    make_album mp3:192 "$dir" "Белая Полоса" 1996 "Северный ветер" Rock \
        "01|Северный ветер" "02|Дорога домой" "04|Маяк"
    make_track mp3:192 "$dir" "05 - Последний трамвай" 5

    # Mixed bitrates (192 and 256 CBR) and a guest artist on track 02.
    dir="$root/Pale Orchard - 2007 - Paper Boats"
    make_album mp3:192 "$dir" "Pale Orchard" 2007 "Paper Boats" Pop \
        "01|Paper Boats" "03|Lighthouse Keeper" "04|Salt"
    make_track mp3:256 "$dir" "02 - Low Tide" 2 "title=Low Tide" \
        "artist=Pale Orchard feat. Mira Lune" "album=Paper Boats" "year=2007" "track=2" "genre=Pop"
    make_jpeg "$dir/cover.jpg" 0x5a8a5a

    # A folder name that fits no mask, and the ripper's default track names
    # (VBR this time).
    dir="$root/Старые записи (разное)"
    local n
    for n in 1 2 3; do
        make_track mp3:V4 "$dir" "Track0$n" "$n" "title=Песня $n" "artist=Неизвестный" \
            "album=Старые записи" "year=1979" "track=$n" "genre=Pop"
    done

    # One FLAC image with a Windows-1251 CUE sheet of three tracks.
    dir="$root/Северное Сияние - 2001 - Живой звук"
    make_image_album "$dir" "Северное Сияние" 2001 "Живой звук" Rock \
        "Вступление" "Полярная ночь" "Ледокол"
    make_log "$dir/Северное Сияние - 2001 - Живой звук.log" "Image  Copy OK"

    # Two discs in sub-folders of one album folder: each disc is an album of
    # its own. WavPack with APE tags.
    dir="$root/Лунный Свет - 2009 - Два берега"
    make_album wv "$dir/CD1" "Лунный Свет" 2009 "Два берега" Jazz \
        "01|Левый берег" "02|Переправа"
    make_album wv "$dir/CD2" "Лунный Свет" 2009 "Два берега" Jazz \
        "01|Правый берег" "02|Разводной мост"
    make_jpeg "$dir/cover.jpg" 0xc0a030

    # Musepack from today's encoder (stream version 8) with APE tags.
    dir="$root/Ночной Экспресс - 2002 - Полустанок"
    make_album mpc "$dir" "Ночной Экспресс" 2002 "Полустанок" Rock \
        "01|Полустанок" "02|Стрелочник"

    # The Windows recycle bin: never scanned, whatever it holds.
    make_track mp3:192 "$root/RECYCLER/S-1-5-21-1004336348-1177238915-682003330-1000" "Dc1" 1 \
        "title=Удалённый трек" "artist=Корзина" "album=Корзина" "year=2000" "track=1"
}

# ---------------------------------------------------------------- MPEG audio cases

# syncsafe N: N as the four 7-bit bytes of an ID3v2 size.
syncsafe() {
    local n=$1
    put_byte $(((n >> 21) & 127))
    put_byte $(((n >> 14) & 127))
    put_byte $(((n >> 7) & 127))
    put_byte $((n & 127))
}

# id3v2_padded_tag SIZE TITLE: an ID3v2.3 tag of SIZE bytes in all (header
# included) holding a Latin-1 title frame and zero padding, the way taggers
# reserve room for a later edit or an embedded picture.
id3v2_padded_tag() {
    local size=$1 title=$2 frame_len=$((${#2} + 1))
    printf 'ID3\3\0\0'
    syncsafe $((size - 10))
    printf 'TIT2'
    put_byte 0; put_byte 0; put_byte 0; put_byte "$frame_len"
    printf '\0\0\0%s' "$title"
    head -c $((size - 10 - 10 - frame_len)) /dev/zero
}

# lyrics3_block FIELD...: a Lyrics3 v2 block; every FIELD is an id of three
# letters followed by its value ("ETTSome title").
lyrics3_block() {
    local body=LYRICSBEGIN field value
    for field in "$@"; do
        value=${field:3}
        body+=$(printf '%s%05d%s' "${field:0:3}" "${#value}" "$value")
    done
    printf '%s%06dLYRICS200' "$body" "${#body}"
}

# lame_mp3 OUT WAV LAME-OPTION...: an untagged MP3 by LAME.
lame_mp3() {
    local out=$1 wav=$2
    shift 2
    run lame --quiet --noreplaygain "$@" "$wav" "$out"
}

# One-second MPEG audio files of every kind the MPEG reader tells apart, made
# by the real encoders; the tests derive what they expect from what the
# encoders were told (bitrate, sample rate, mode, one second of sound).
build_mpeg_cases() {
    local dir=$1/mpeg wav
    mkdir -p "$dir"
    wav=$(make_wav 1 440)

    # CBR: LAME writes an "Info" header, which does not count as a VBR header.
    lame_mp3 "$dir/cbr128.mp3" "$wav" -b 128 --cbr -m j
    lame_mp3 "$dir/cbr192.mp3" "$wav" -b 192 --cbr
    lame_mp3 "$dir/cbr320.mp3" "$wav" -b 320 --cbr
    lame_mp3 "$dir/stereo.mp3" "$wav" -b 128 --cbr -m s
    lame_mp3 "$dir/mono.mp3" "$wav" -b 96 --cbr -m m
    # VBR: a Xing header with frame count and the LAME signature after it;
    # the same without any VBR header (-t), so nothing states its length.
    lame_mp3 "$dir/vbr-v2.mp3" "$wav" -V 2
    lame_mp3 "$dir/vbr-v2-noxing.mp3" "$wav" -V 2 -t
    # The lower sample rates of MPEG 2 and MPEG 2.5.
    lame_mp3 "$dir/mpeg2-22050.mp3" "$wav" -b 64 --cbr --resample 22.05
    lame_mp3 "$dir/mpeg25-8000.mp3" "$wav" -b 16 --cbr --resample 8

    # Layer II by ffmpeg's own encoder, in a file named .mp3 as they turn up.
    run ffmpeg -nostdin -v error -y -i "$wav" -map_metadata -1 -fflags +bitexact -flags +bitexact \
        -c:a mp2 -b:a 192k -f mp2 "$dir/layer2.mp3"
    # LAME through ffmpeg: ffmpeg writes the Xing header itself, signed "Lavf".
    run ffmpeg -nostdin -v error -y -i "$wav" -map_metadata -1 -fflags +bitexact -flags +bitexact \
        -c:a libmp3lame -q:a 2 "$dir/ffmpeg-vbr.mp3"

    # 100 KB of ID3v2 tag in front of a CBR stream, an ID3v1 tag behind it.
    lame_mp3 "$dir/plain.mp3" "$wav" -b 128 --cbr
    {
        id3v2_padded_tag 102400 "Padded"
        cat "$dir/plain.mp3"
    } >"$dir/id3v2-100k.mp3"
    rm "$dir/plain.mp3"
    append_id3v1 "$dir/id3v2-100k.mp3" "title=Padded" "track=3"

    # A Lyrics3 v2 block between the stream and the ID3v1 tag; its title is
    # longer than the 30 bytes of the ID3v1 field.
    lame_mp3 "$dir/lyrics3.mp3" "$wav" -b 128 --cbr
    lyrics3_block "IND10" "ETTA title far too long for the ID3v1 field" "LYRLa la la" >>"$dir/lyrics3.mp3"
    append_id3v1 "$dir/lyrics3.mp3" "title=A title far too long for t" "artist=Singer" "track=7"

    # Both tag kinds as trackers write them: ID3v2 in UTF-16 by LAME, ID3v1
    # in Windows-1251.
    make_track mp3:128 "$dir" tagged 1 "title=Ночной звонок" "artist=Белая Полоса" "album=Северный ветер" \
        "year=1996" "track=4/12" "genre=Rock" "comment=Первый пресс"
}

# The test collection grows beyond the demo with cases that only tests need.
# MP3 albums for the album analysis, one case each, under analysis/.
build_analysis_cases() {
    local root=$1/analysis i titles=()
    for i in 01 02 03 04 05 06 07 08 09 10; do titles+=("$i|Song $i"); done
    make_album mp3:192 "$root/clean/Band - 2001 - Clean" Band 2001 Clean Rock "${titles[@]}"
    make_album mp3:192 "$root/gap/Band - 2001 - Gap" Band 2001 Gap Rock "01|One" "02|Two" "04|Four" "05|Five"
    make_album mp3:192 "$root/defaultname/Band - 2001 - Default" Band 2001 Default Rock "01|One"
    mv "$root/defaultname/Band - 2001 - Default/01 - One.mp3" "$root/defaultname/Band - 2001 - Default/Track01.mp3"
    make_album mp3:192 "$root/nomask/Just Some Folder" Band 2001 Loose Rock "01|One" "02|Two"
    make_album mp3:192 "$root/covers/Band - 2001 - Covers" Band 2001 Covers Rock "01|One"
    mkdir -p "$root/covers/Band - 2001 - Covers/Scans"
    make_jpeg "$root/covers/Band - 2001 - Covers/Scans/front.JPG" navy

    local mixed="$root/twoartists/Band - 2001 - Split"
    make_album mp3:192 "$mixed" Band 2001 Split Rock "01|One"
    make_album mp3:192 "$mixed" Other 2001 Split Rock "02|Two"

    local rates="$root/bitrates/Band - 2001 - Rates"
    make_album mp3:192 "$rates" Band 2001 Rates Rock "01|One"
    make_album mp3:256 "$rates" Band 2001 Rates Rock "02|Two"

    make_album mp3:128 "$root/low/Band - 2001 - Low" Band 2001 Low Rock "01|One" "02|Two"
    make_album mp3:V2 "$root/vbr/Band - 2001 - Variable" Band 2001 Variable Rock "01|One" "02|Two" "03|Three"

    # One MP3 image with a sheet of twelve titles and a rip log; and one whose sheet names a
    # file that is not there.
    local image="$root/image/Band - 2001 - Image" cue=() n
    mkdir -p "$image"
    encode_mp3 "$image/Band - 2001 - Image.mp3" "$(make_wav 3 330)" 192 \
        "artist=Band" "album=Image" "year=2001" "genre=Rock" "title=Image" "track=1"
    cue=("REM GENRE Rock" "REM DATE 2001" "PERFORMER \"Band\"" "TITLE \"Image\"" "FILE \"Band - 2001 - Image.mp3\" WAVE")
    for n in $(seq 1 12); do
        cue+=("$(printf '  TRACK %02d AUDIO' "$n")" "    TITLE \"Part $n\"" "    INDEX 01 00:0$((n % 3)):00")
    done
    make_cue "$image/Band - 2001 - Image.cue" "${cue[@]}"
    make_log "$image/rip.log"
    local lost="$root/lostimage/Band - 2001 - Lost"
    mkdir -p "$lost"
    cp "$image/Band - 2001 - Image.mp3" "$lost/Band - 2001 - Lost.mp3"
    sed 's/Band - 2001 - Image.mp3/Band - 2001 - Gone.mp3/' "$image/Band - 2001 - Image.cue" >"$lost/Band - 2001 - Lost.cue"
}

# ---------------------------------------------------------------- FLAC, Ogg Vorbis, WAV and WMA

# WAV tracks of an album are the tone as it is: WAV carries no tags here.
encode_wav() {
    cp "$2" "$1"
}

# WMA (wmav2) by ffmpeg. QUALITY is the bitrate ("128k" by default). The
# year goes in as "WM/Year", the name WMA players use; ffmpeg's own "date"
# would be stored under that name and read by no player.
encode_wma() {
    local out=$1 wav=$2 quality=${3:-128k}
    shift 3
    local args=() tag key
    for tag in "$@"; do
        case $(tag_key "$tag") in
            title) key=title ;; artist) key=artist ;; album) key=album ;; year) key=WM/Year ;;
            track) key=track ;; genre) key=genre ;; comment) key=comment ;;
            *) die "unknown tag $tag" ;;
        esac
        args+=(-metadata "$key=$(tag_value "$tag")")
    done
    run ffmpeg -nostdin -v error -y -i "$wav" -map_metadata -1 "${args[@]}" -fflags +bitexact -flags +bitexact \
        -c:a wmav2 -b:a "$quality" "$out"
}

# make_tone OUT SECONDS RATE CHANNELS CODEC [FFMPEG-OPTION...]: a tone made
# straight in the wanted sample format, for the WAV and FLAC cases that need
# more than the 16-bit stereo source.
make_tone() {
    local out=$1 seconds=$2 rate=$3 channels=$4 codec=$5 expr='0.5*sin(440*2*PI*t)'
    shift 5
    ((channels == 2)) && expr+='|0.4*sin(660*2*PI*t)'
    run ffmpeg -nostdin -v error -y -f lavfi -i "aevalsrc=$expr:s=$rate:d=$seconds" \
        -map_metadata -1 "$@" -fflags +bitexact -flags +bitexact -c:a "$codec" "$out"
}

# Files of the FLAC, Ogg Vorbis, WAV and WMA readers, and one album per
# format for the end-to-end scan.
build_flac_vorbis_wav_wma_cases() {
    local root=$1 dir wav
    wav=$(make_wav 1 440)

    # FLAC: the flac tool's default stream, 24-bit 96 kHz, mono; a tagged file
    # with a cover (blocks STREAMINFO, SEEKTABLE, VORBIS_COMMENT, PICTURE,
    # PADDING), two ARTIST comments and a Cyrillic ENCODER; the same behind a
    # 2 KB ID3v2 tag; an Ogg FLAC stream named .ogg and an MP3 named .flac.
    dir=$root/flac
    mkdir -p "$dir"
    run flac -s -f -o "$dir/stereo16.flac" "$wav"
    make_tone "$WORK/hires.wav" 1 96000 2 pcm_s24le
    run flac -s -f -o "$dir/hires24-96k.flac" "$WORK/hires.wav"
    make_tone "$WORK/mono.wav" 1 44100 1 pcm_s16le
    run flac -s -f -o "$dir/mono.flac" "$WORK/mono.wav"
    make_jpeg "$WORK/cover.jpg" 0x336699
    run flac -s -f --picture="$WORK/cover.jpg" -T "TITLE=Первая" -T "ARTIST=Первый" -T "ARTIST=Второй" \
        -T "ALBUM=Альбом" -T "DATE=2004" -T "GENRE=Rock" -T "TRACKNUMBER=3" -T "ENCODER=Кодер 1.2" \
        -o "$dir/tagged.flac" "$wav"
    {
        id3v2_padded_tag 2048 "Front"
        cat "$dir/tagged.flac"
    } >"$dir/id3v2-front.flac"
    run flac -s -f --ogg -o "$dir/flac-in-ogg.ogg" "$wav"
    lame_mp3 "$dir/really-mp3.flac" "$wav" -b 128 --cbr

    # Ogg Vorbis: mono, 10 seconds at 44100 Hz, with an empty TITLE, two
    # ARTIST comments and one comment ("ARTIST=Third") that the tests turn
    # into a comment without "=".
    dir=$root/vorbis
    mkdir -p "$dir"
    make_tone "$WORK/mono10.wav" 10 44100 1 pcm_s16le
    run oggenc -Q -q 3 -s 1010 -c "TITLE=" -c "ARTIST=First" -c "ARTIST=Second" -c "ARTIST=Third" \
        -c "ALBUM=Десять секунд" -c "DATE=2011" -c "GENRE=Ambient" -c "TRACKNUMBER=7" \
        -o "$dir/mono10s.ogg" "$WORK/mono10.wav"

    # WAV by ffmpeg: plain 16-bit PCM; the same with a LIST chunk between
    # "fmt " and "data"; 32-bit float and 24-bit PCM, both written as
    # WAVE_FORMAT_EXTENSIBLE, the float one with a "fact" chunk.
    dir=$root/wav
    mkdir -p "$dir"
    make_tone "$dir/pcm16.wav" 1 44100 2 pcm_s16le
    make_tone "$dir/list.wav" 1 44100 2 pcm_s16le -metadata title=Tone -metadata artist=Band
    make_tone "$dir/float.wav" 1 44100 2 pcm_f32le
    make_tone "$dir/extensible24.wav" 1 44100 2 pcm_s24le
    # A-law at 8 kHz: not PCM, so ffmpeg puts a "fact" chunk before "data".
    make_tone "$dir/alaw.wav" 2 8000 1 pcm_alaw

    # WMA by ffmpeg: wmav2 at 128 kbit/s with every tag ffmpeg writes.
    dir=$root/wma
    mkdir -p "$dir"
    encode_wma "$dir/tagged.wma" "$wav" 128k "title=Заголовок" "artist=Band" "album=Album" "track=3" \
        "year=2004" "genre=Rock"
    # Retagged by mutagen (Debian's python3-mutagen, hence the system python) with
    # "WM/TrackNumber" only, as text and as a 32-bit integer.
    encode_wma "$dir/tracknumber-text.wma" "$wav" 128k
    cp "$dir/tracknumber-text.wma" "$dir/tracknumber-dword.wma"
    run /usr/bin/python3 - "$dir" <<'PY'
import sys
from mutagen.asf import ASF, ASFDWordAttribute, ASFUnicodeAttribute
for name, number in (("tracknumber-text.wma", ASFUnicodeAttribute("4")),
                     ("tracknumber-dword.wma", ASFDWordAttribute(11))):
    tags = ASF(sys.argv[1] + "/" + name)
    tags["Title"] = [ASFUnicodeAttribute("Tagged")]
    tags["WM/TrackNumber"] = [number]
    tags.save()
PY

    # One album per format, and a FLAC image with a sheet of twelve titles.
    dir=$root/formats
    make_album flac "$dir/flac/Band - 2004 - Lossless" Band 2004 Lossless Rock "01|One" "02|Two"
    make_album ogg "$dir/ogg/Band - 2004 - Vorbis" Band 2004 Vorbis Rock "01|One" "02|Two"
    make_album wav "$dir/wav/Band - 2004 - Wave" Band 2004 Wave Rock "01|One" "02|Two"
    make_album wma "$dir/wma/Band - 2004 - Windows" Band 2004 Windows Rock "01|One" "02|Two"
    make_image_album "$dir/image/Band - 2004 - Image" Band 2004 Image Rock \
        One Two Three Four Five Six Seven Eight Nine Ten Eleven Twelve
}

# ---------------------------------------------------------------- WavPack and Musepack

# Files of the WavPack and Musepack readers, two seconds each, and one album
# per format for the end-to-end scan. Monkey's Audio and the Musepack stream
# versions before 8 have no encoder here; their tests build the bytes.
build_wavpack_musepack_cases() {
    local root=$1 dir wav mode
    wav=$(make_wav 2 440)
    make_tone "$WORK/mono2.wav" 2 44100 1 pcm_s16le

    # WavPack 5 writes version 4 blocks: lossless at the default, high, fast
    # and extra settings, hybrid lossy at 256 kbit/s, mono, and one tagged
    # with an APE tag.
    dir=$root/wavpack
    mkdir -p "$dir"
    for mode in default: high:-h fast:-f extra:-x hybrid:-b256; do
        encode_wv "$dir/${mode%%:*}.wv" "$wav" "${mode#*:}"
    done
    encode_wv "$dir/mono.wv" "$WORK/mono2.wav" ""
    encode_wv "$dir/tagged.wv" "$wav" "" "title=Прилив" "artist=Ясный День" "album=Волны" "year=2010" \
        "track=3/9" "genre=Jazz" "comment=Живьём"

    # mpcenc writes stream version 8 ("MPCK"): stereo at its default
    # profile, mono, and one tagged with an APE tag.
    dir=$root/musepack
    mkdir -p "$dir"
    encode_mpc "$dir/stereo.mpc" "$wav" ""
    encode_mpc "$dir/mono.mpc" "$WORK/mono2.wav" ""
    encode_mpc "$dir/tagged.mpc" "$wav" "" "title=Отлив" "artist=Ясный День" "album=Волны" "year=2010" \
        "track=4" "genre=Jazz" "comment=Студия"

    dir=$root/formats
    make_album wv "$dir/wv/Band - 2004 - WavPack" Band 2004 WavPack Rock "01|One" "02|Two"
    make_album mpc "$dir/mpc/Band - 2004 - Musepack" Band 2004 Musepack Rock "01|One" "02|Two"
}

build_test() {
    build_demo "$1"
    build_mpeg_cases "$1"
    build_analysis_cases "$1"
    build_flac_vorbis_wav_wma_cases "$1"
    build_wavpack_musepack_cases "$1"
}

# ---------------------------------------------------------------- main

(($# == 2)) || usage
MODE=$1
case $MODE in demo | test) ;; *) usage ;; esac
[[ -n $2 ]] || usage
OUT=$(readlink -m "$2")
STAMP="$MODE $(sha256sum "$SCRIPT" | cut -d' ' -f1)"

is_current() { [[ -f $OUT/.complete && $(<"$OUT/.complete") == "$STAMP" ]]; }
is_current && exit 0

# The old collection is replaced wholesale, so never take over a folder that
# holds anything else.
if [[ -e $OUT && ! -f $OUT/.complete ]] && [[ ! -d $OUT || -n $(ls -A "$OUT") ]]; then
    die "$OUT exists and is not a collection made by this script; not replacing it"
fi

need_tools
mkdir -p "$(dirname "$OUT")"

# Two builds of the same collection (parallel test runs) take turns; the
# second one then finds the first one's result.
if command -v flock >/dev/null 2>&1; then
    exec 9>"$OUT.lock"
    flock 9
    is_current && exit 0
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/make-corpus.XXXXXX")
trap 'rm -rf "$WORK" "$OUT.tmp" "$OUT.old"' EXIT
trap 'exit 130' INT TERM HUP
START=$SECONDS

rm -rf "$OUT.tmp" "$OUT.old"
mkdir -p "$OUT.tmp"
"build_$MODE" "$OUT.tmp"
printf '%s\n' "$STAMP" >"$OUT.tmp/.complete"

[[ -e $OUT ]] && mv "$OUT" "$OUT.old"
mv "$OUT.tmp" "$OUT"
rm -rf "$OUT.old"

files=$(find "$OUT" -type f -regextype posix-extended -iregex '.*\.(mp3|ogg|flac|wv|mpc|ape|wav|wma)' | wc -l)
echo "$PROG: $MODE collection of $files audio files made in $OUT ($((SECONDS - START)) s)" >&2
