#!/usr/bin/env bash
# vistrel ask prints the plan and its difference without touching the project; --apply saves the
# edited project, keeps the old one as the backup, and the result exports at the new format.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$(sample_into "$work/projects")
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

# Without a transcript, "cut the pauses" reads the narration's loudness as the app does, rather
# than leaving the step to the app.
fresh=$("$vistrel" sample --into "$work/fresh")
python3 -c 'import json, sys
path = sys.argv[1]
project = json.load(open(path))
project.pop("transcript", None)
project["media"]["microphone"] = "mic.wav"
json.dump(project, open(path, "w"))' "$fresh/project.json"
ffmpeg -v error -f lavfi -i "aevalsrc=if(between(t\,9.6\,11.8)\,0\,0.5*sin(2*PI*440*t)):s=48000:d=14" "$fresh/mic.wav"
shown=$("$vistrel" ask "$fresh" "cut the pauses")
if grep -qF "Needs the Vistrel app" <<<"$shown"; then echo "the narration was not read:"; echo "$shown"; exit 1; fi
grep -qE "(done|no change): " <<<"$shown" || { echo "the pause step did not run:"; echo "$shown"; exit 1; }
# Where the take's log says the picture moved by itself through the quiet stretch (a clip
# playing), the pause there is spared, as the Studio spares it with the same log.
python3 -c 'import json, os, sys
package = sys.argv[1]
log_path = os.path.join(package, json.load(open(os.path.join(package, "project.json")))["media"]["inputLog"])
log = json.load(open(log_path))
log["pictureChanges"] = [{"t": 9.6 + 0.25 * k} for k in range(10)]
json.dump(log, open(log_path, "w"))' "$fresh"
quiet_cut="Cut 0:(09|10|11)\."
grep -qE "$quiet_cut" <<<"$shown" || { echo "no cut in the quiet stretch to begin with:"; echo "$shown"; exit 1; }
moving=$("$vistrel" ask "$fresh" "cut the pauses")
if grep -qE "$quiet_cut" <<<"$moving"; then
    echo "a pause over a moving picture was cut:"; echo "$moving"; exit 1
fi
# The user's brand kits are the app's: an end card added here shows the default kit's logo, copied
# into the package so the video keeps it.
export VISTREL_SUPPORT_DIR="$work/support"
mkdir -p "$VISTREL_SUPPORT_DIR/Brand Logos"
ffmpeg -v error -f lavfi -i "color=c=red:s=240x120" -frames:v 1 "$VISTREL_SUPPORT_DIR/Brand Logos/acme.png"
printf '[{"id": "acme", "name": "Acme", "logo": "%s", "endShowLogo": true, "titleStyle": "light"}]' \
    "$VISTREL_SUPPORT_DIR/Brand Logos/acme.png" >"$VISTREL_SUPPORT_DIR/brands.json"
printf 'acme' >"$VISTREL_SUPPORT_DIR/default-brand.txt"
branded=$("$vistrel" sample --into "$work/branded")
"$vistrel" ask "$branded" "add an end card" --apply >/dev/null
logo=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["cards"]["design"].get("logo", ""))' "$branded/project.json")
[ -n "$logo" ] && [ -f "$branded/$logo" ] || { echo "the end card's logo \"$logo\" is not in the package"; exit 1; }
last=$("$vistrel" info "$branded" | python3 -c 'import json, sys; print(json.load(sys.stdin)["outputDuration"] - 1)')
"$vistrel" frame "$branded" --time "$last" --out "$work/end.png" >/dev/null
red=$(ffmpeg -v error -i "$work/end.png" -vf "format=rgb24" -f rawvideo - | python3 -c 'import sys
data = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(data), 3) if data[i] > 200 and data[i + 1] < 60 and data[i + 2] < 60))')
[ "$red" -gt 100 ] || { echo "the end card shows no logo ($red red pixels)"; exit 1; }
echo ok
