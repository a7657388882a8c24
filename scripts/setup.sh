#!/usr/bin/env bash
# Installs what building, running and testing Lumeira need on Debian 12, when it
# is missing. Run as root (or with sudo available).
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsword-dev sword-text-kjv sword-text-sparv sword-dict-naves diatheke
  sword-dict-strongs-greek sword-dict-strongs-hebrew sword-comm-mhcc sword-comm-scofield
  sword-comm-tdavid
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-image-formats-plugins qt6-webengine-dev
  qt6-translations-l10n
  libgl1-mesa-dev libcurl4-openssl-dev libssl-dev libarchive-dev
  xvfb xauth xdotool x11-utils fonts-dejavu-core python3-aiosmtpd unrtf
  exfatprogs exfat-fuse
  clang
  dpkg-dev file desktop-file-utils appstream librsvg2-bin
  debhelper devscripts lintian
  poppler-utils
  python3-pyatspi at-spi2-core dbus
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
