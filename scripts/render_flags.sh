#!/usr/bin/env bash
# Draws the flag pictures at double size (resources/flags/*@2x.jpg, 68 x 44),
# from the same designs as the pictures beside them, for screens of twice the
# pixels. Run it after changing a design and commit the pictures. Needs
# rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/../resources/flags"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/pt.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="34" height="22" viewBox="0 0 34 22">
  <rect width="34" height="22" fill="#009c3b"/>
  <polygon points="17,2.5 31,11 17,19.5 3,11" fill="#fedf00"/>
  <circle cx="17" cy="11" r="5.2" fill="#002776"/>
</svg>
SVG
cat >"$work/en.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="34" height="22" viewBox="0 0 60 30"
     preserveAspectRatio="none">
  <clipPath id="t"><path d="M30,15 h30 v15 z v15 h-30 z h-30 v-15 z v-15 h30 z"/></clipPath>
  <path d="M0,0 v30 h60 v-30 z" fill="#012169"/>
  <path d="M0,0 L60,30 M60,0 L0,30" stroke="#fff" stroke-width="6"/>
  <path d="M0,0 L60,30 M60,0 L0,30" clip-path="url(#t)" stroke="#c8102e" stroke-width="4"/>
  <path d="M30,0 v30 M0,15 h60" stroke="#fff" stroke-width="10"/>
  <path d="M30,0 v30 M0,15 h60" stroke="#c8102e" stroke-width="6"/>
</svg>
SVG
cat >"$work/es.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="34" height="22" viewBox="0 0 34 22">
  <rect width="34" height="22" fill="#aa151b"/>
  <rect y="5.5" width="34" height="11" fill="#f1bf00"/>
</svg>
SVG

for language in pt en es; do
  rsvg-convert -w 68 -h 44 -b white "$work/$language.svg" -o "$work/$language.png"
  for kind in interface edition; do
    convert "$work/$language.png" -strip -quality 95 "${kind}_${language}@2x.jpg"
  done
done
