#!/usr/bin/env bash
# Installs the built game to a fresh prefix and starts the installed binary from another folder, then checks that a
# desktop finds its menu entry, its icon and the font's licence. Usage: install_and_run.sh BUILD_FOLDER.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
version=$(cd / && "$prefix/bin/tidegulp" --version)
[[ $version == "Tidegulp "* ]] || { echo "FAILED: --version printed '$version'"; exit 1; }

for file in share/applications/tidegulp.desktop share/icons/hicolor/256x256/apps/tidegulp.png \
  share/doc/tidegulp/font-licence.txt share/licenses/tidegulp/font-licence.txt \
  share/tidegulp/fonts/main.ttf share/tidegulp/settings.json; do
  [ -s "$prefix/$file" ] || { echo "FAILED: $file is not installed"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tidegulp.desktop"
fi
echo "$version installed and started from /"
