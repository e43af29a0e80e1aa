#!/usr/bin/env bash
# Renders the hicolor PNG icons from data/icons/kelvaro.svg. The PNGs are committed, so a build
# needs no SVG renderer; run this (it needs rsvg-convert from librsvg2-bin) after editing the SVG.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for size in 16 22 24 32 48 64 128 256; do
  out="$root/data/icons/hicolor/${size}x${size}/apps"
  mkdir -p "$out"
  rsvg-convert -w "$size" -h "$size" "$root/data/icons/kelvaro.svg" -o "$out/kelvaro.png"
done
