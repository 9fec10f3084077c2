#!/usr/bin/env bash
# What every exporter says when its file can't be written: one line naming the file the user asked
# for (never a hidden partial file) and the system's reason, a non-zero exit, and nothing left.
# Into a folder that takes no new file, and onto a file system with about 120 KB free (a tmpfs
# mounted in a user and mount namespace of the test's own; without them that half is skipped).
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
package=$(sample_into "$work/projects")

# Runs each row of the table on stdin, "arguments|the line stderr must be (a pattern)", in
# `folder`; PACKAGE stands for the sample. `as` runs the tool (as another user, or in the namespace).
run_table() {
    local folder=$1 status said
    shift
    while IFS='|' read -r arguments expected; do
        [ -n "$arguments" ] || continue
        read -ra words <<<"$arguments"
        for i in "${!words[@]}"; do [ "${words[$i]}" != PACKAGE ] || words[$i]=$package; done
        set +e
        (cd "$folder" && "$@" "$vistrel" "${words[@]}") >"$work/stdout" 2>"$work/stderr"
        status=$?
        set -e
        [ "$status" = 1 ] || { echo "vistrel $arguments exited $status: $(cat "$work/stderr")" >&2; return 1; }
        # Progress lines ("guide.html 40%") aside, the one line said is the expected one.
        said=$(grep -v ' [0-9]*%$' "$work/stderr" || true)
        [[ $said == $expected ]] || { echo "vistrel $arguments said: $said" >&2; return 1; }
        [ -z "$(ls -A "$folder")" ] || { echo "vistrel $arguments left: $(ls -A "$folder")" >&2; return 1; }
    done
}

mkdir "$work/locked"
chmod 0555 "$work/locked"
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod o+rx "$work" "$work/projects" "$package"
run_table "$work/locked" "${as_user[@]}" <<'TABLE'
export PACKAGE --out out.mp4|You don’t have permission to save the file “out.mp4” in the folder “locked”.
export PACKAGE --format gif --height 144 --out out.gif|You don’t have permission to save the file “out.gif” in the folder “locked”.
guide PACKAGE --format html --out guide.html|You don’t have permission to save the file “guide.html” in the folder “locked”.
guide PACKAGE --format md --out Guide|You don’t have permission to save the file “Guide” in the folder “locked”.
frame PACKAGE --time 1 --out frame.png|You don’t have permission to save the file “frame.png” in the folder “locked”.
TABLE

mkdir "$work/full"
if ! unshare --user --map-root-user --mount sh -c "mount -t tmpfs -o size=120k tmpfs '$work/full'" 2>/dev/null; then
    echo "no unprivileged mount namespace here: the full disk is skipped" >&2
    exit 77
fi
export -f run_table
export vistrel package work
unshare --user --map-root-user --mount bash -euo pipefail -c '
    mount -t tmpfs -o size=120k tmpfs "$work/full"
    run_table "$work/full" env <<TABLE
export PACKAGE --out out.mp4|Writing “out.mp4” failed: No space left on device.
export PACKAGE --format gif --height 360 --out out.gif|Saving “out.gif” failed: No space left on device.
guide PACKAGE --format html --out guide.html|Saving “guide.html” failed: No space left on device.
guide PACKAGE --format md --out Guide|Saving “step-0?.png” in the guide’s folder “Guide” failed: No space left on device.
frame PACKAGE --time 1 --out frame.png|Saving “frame.png” failed: No space left on device.
TABLE
'
