#!/usr/bin/env bash
# A package whose project.json is garbage: every command reports it in one sentence, exits
# non-zero and leaves the package byte-identical.
set -euo pipefail
vistrel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package="$work/Broken.vistrel"
mkdir "$package"
printf 'not json at all' > "$package/project.json"
before=$(cd "$package" && find . -type f -exec sha256sum {} + | sort)

expect_refusal() {
    if "$vistrel" "$@" >"$work/stdout" 2>"$work/stderr"; then
        echo "vistrel $* succeeded on a damaged package" >&2
        exit 1
    fi
    grep -q "could not be opened" "$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
}
expect_refusal info "$package"
expect_refusal export "$package" --out "$work/out.mp4"
expect_refusal captions "$package" --format srt
expect_refusal guide "$package" --format html --out "$work/g.html"
[ ! -e "$work/out.mp4" ] || { echo "an export file was left behind" >&2; exit 1; }
after=$(cd "$package" && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || { echo "the damaged package was modified" >&2; exit 1; }
