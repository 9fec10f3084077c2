#!/bin/sh
# Registers Vistrel with the desktop: the application entry (which handles vistrel:// links and
# the preset and project-archive files) and the MIME types of those files.
#
#   scripts/install-desktop-entry.sh [path/to/vistrel-app]
#
# Installs for the current user under ${XDG_DATA_HOME:-~/.local/share}; with PREFIX set (for
# example PREFIX=/usr/local, as root) it installs under $PREFIX/share instead. The executable
# defaults to the one in ./build.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
exec_path=${1:-$here/build/Vistrel/vistrel-app}
case $exec_path in /*) ;; *) exec_path=$(pwd)/$exec_path ;; esac
if [ ! -x "$exec_path" ]; then
    echo "install-desktop-entry: no executable at $exec_path (build first: make build)" >&2
    exit 1
fi
case $exec_path in
    *[!A-Za-z0-9/._+-]*) echo "install-desktop-entry: the path $exec_path needs quoting; install from a plain path" >&2; exit 1 ;;
esac

if [ -n "${PREFIX:-}" ]; then
    data=$PREFIX/share
    config=
else
    data=${XDG_DATA_HOME:-$HOME/.local/share}
    config=${XDG_CONFIG_HOME:-$HOME/.config}
fi

mkdir -p "$data/applications" "$data/mime/packages"
sed "s|@EXEC@|$exec_path|" "$here/desktop/vistrel.desktop.in" > "$data/applications/vistrel.desktop"
cp "$here/desktop/vistrel-mime.xml" "$data/mime/packages/vistrel.xml"

if command -v update-mime-database >/dev/null 2>&1; then update-mime-database "$data/mime" >/dev/null 2>&1 || true; fi
if command -v update-desktop-database >/dev/null 2>&1; then update-desktop-database "$data/applications" >/dev/null 2>&1 || true; fi

# The user's default handler for vistrel:// links.
if [ -n "$config" ]; then
    if command -v xdg-mime >/dev/null 2>&1; then
        xdg-mime default vistrel.desktop x-scheme-handler/vistrel
    else
        list=$config/mimeapps.list
        mkdir -p "$config"
        [ -f "$list" ] || printf '[Default Applications]\n' > "$list"
        grep -q '^\[Default Applications\]' "$list" || printf '\n[Default Applications]\n' >> "$list"
        if grep -q '^x-scheme-handler/vistrel=' "$list"; then
            sed -i 's|^x-scheme-handler/vistrel=.*|x-scheme-handler/vistrel=vistrel.desktop|' "$list"
        else
            sed -i '/^\[Default Applications\]/a x-scheme-handler/vistrel=vistrel.desktop' "$list"
        fi
    fi
fi

echo "Installed $data/applications/vistrel.desktop (runs $exec_path)"
