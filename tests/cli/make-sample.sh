#!/usr/bin/env bash
# Makes the sample package the tool's test scripts copy (sample-copy.sh) in a folder of its own,
# emptied first so that a run never copies what an earlier build made.
set -euo pipefail
vistrel=$(realpath "$1")
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
package=$("$vistrel" sample --into "$folder")
[ -f "$package/project.json" ] || { echo "the sample has no project: $package" >&2; exit 1; }
