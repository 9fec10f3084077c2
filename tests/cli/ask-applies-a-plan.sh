#!/usr/bin/env bash
# vistrel ask prints the plan and its difference without touching the project; --apply saves the
# edited project, keeps the old one as the backup, and the result exports at the new format.
set -euo pipefail
vistrel=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$("$vistrel" sample --into "$work/projects")
before=$(sha256sum "$package/project.json")

shown=$("$vistrel" ask "$package" "cut the pauses and make it vertical")
for expected in "remove_pauses(preset: normal)" "set_version(format: 9:16)" "New 9:16 version" "Length: "; do
    grep -qF "$expected" <<<"$shown" || { echo "missing \"$expected\" in:"; echo "$shown"; exit 1; }
done
[ "$(sha256sum "$package/project.json")" = "$before" ] || { echo "ask without --apply changed the project"; exit 1; }

# Requests the planner does not understand get the help reply and cannot be applied.
if "$vistrel" ask "$package" "dance" --apply >/dev/null 2>&1; then echo "a plan without steps was applied"; exit 1; fi
[ "$(sha256sum "$package/project.json")" = "$before" ] || { echo "a failed apply changed the project"; exit 1; }

"$vistrel" ask "$package" "把视频改成竖屏，然后去掉停顿" --apply >/dev/null
[ -f "$package/project.json.bak" ] || { echo "no backup kept"; exit 1; }
"$vistrel" export "$package" --format mp4 --height 320 --fps 10 --out "$work/out.mp4" >/dev/null 2>&1
size=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0 "$work/out.mp4")
IFS=, read -r width height <<<"$size"
[ "$width" -lt "$height" ] || { echo "exported $size, expected a vertical video"; exit 1; }
echo ok
