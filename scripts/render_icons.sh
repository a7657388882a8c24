#!/usr/bin/env bash
# Renders the application icon resources/icons/lumeira.svg into the PNG sizes
# the hicolor theme gets (resources/icons/lumeira-N.png). Run it after changing
# the SVG and commit the PNGs. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" lumeira.svg -o "lumeira-$size.png"
done
