#!/usr/bin/env bash
# An export onto a file system with about 120 KB free, three times over: each run ends with one
# clear error naming the reason and a non-zero exit, never a crash, and leaves neither the file
# nor its partial file behind. The small file system is a tmpfs mounted in a user and mount
# namespace of the test's own; without them (a system that forbids them) the test is skipped.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$(sample_into "$work/projects")
mkdir "$work/full"

if ! unshare --user --map-root-user --mount sh -c "mount -t tmpfs -o size=120k tmpfs '$work/full'" 2>/dev/null; then
    echo "no unprivileged mount namespace here: skipped" >&2
    exit 77
fi

unshare --user --map-root-user --mount bash -euo pipefail -c '
    vistrel=$1 package=$2 full=$3
    fail() { echo "$*" >&2; exit 1; }
    mount -t tmpfs -o size=120k tmpfs "$full"
    for run in 1 2 3; do
        set +e
        "$vistrel" export "$package" --out "$full/out.mp4" >"$full/../stdout" 2>"$full/../stderr"
        status=$?
        set -e
        [ "$status" = 1 ] || fail "run $run exited $status: $(cat "$full/../stderr")"
        grep -qxF "Writing “out.mp4” failed: No space left on device." "$full/../stderr" ||
            fail "run $run said: $(cat "$full/../stderr")"
        left=$(ls -A "$full")
        [ -z "$left" ] || fail "run $run left: $left"
    done
' _ "$vistrel" "$package" "$work/full"
