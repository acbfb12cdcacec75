#!/bin/bash
# Installs the Debian 12 packages Talvex needs to build, run and be tested.
set -euo pipefail
packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev qt6-translations-l10n
    fonts-farsiweb fonts-dejavu-core fonts-liberation
    libsqlite3-dev sqlite3 bc xvfb xauth
    libssl-dev openssl curl python3
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
