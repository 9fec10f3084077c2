#!/usr/bin/env bash
# Without --out, export and guide name their files by the export file-name rules in the current
# folder, whatever the project is called: no name escapes the folder or fails on a slash.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$(sample_into "$work/projects")

rename() {
    python3 - "$package/project.json" "$1" <<'PY'
import json, sys
path, name = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as f:
    project = json.load(f)
project["name"] = name
project.setdefault("meta", {})["title"] = ""
with open(path, "w", encoding="utf-8") as f:
    json.dump(project, f, ensure_ascii=False)
PY
}

# name | the start of the file names expected
while IFS='|' read -r name expected; do
    rename "$name"
    rm -rf "$work/here" && mkdir -p "$work/here"
    cd "$work/here"
    written=$("$vistrel" export "$package" --format mp4 --height 144 --fps 10 2>/dev/null)
    guide=$("$vistrel" guide "$package" --format html 2>/dev/null)
    for file in "$written" "$guide"; do
        [ "$(dirname "$file")" = "$work/here" ] || { echo "'$name' wrote $file outside the folder" >&2; exit 1; }
        [ -f "$file" ] || { echo "'$name': $file was not written" >&2; exit 1; }
    done
    case "$(basename "$written")" in "$expected – "*.mp4) ;; *) echo "'$name' gave $written" >&2; exit 1 ;; esac
    [ "$(basename "$guide")" = "$expected guide.html" ] || { echo "'$name' gave $guide" >&2; exit 1; }
    [ -z "$(ls "$work" | grep -v -e '^here$' -e '^projects$')" ] || { echo "'$name' wrote beside the folder" >&2; exit 1; }
done <<'CASES'
../escaped|-escaped
Q1/Q2: Review|Q1-Q2- Review
/abs/x|-abs-x
‮txt.exe|txt.exe
CASES
