#!/usr/bin/env bash
# The include rules between the application's parts, run by `make test` (tests/CMakeLists.txt):
#   1. The capture pipeline and the platform layer never reach up into the user interface: no
#      file under Vistrel/capture/ or Vistrel/platform/ includes from Vistrel/recording/, studio/,
#      shell/ or design/, nor a Qt Widgets header.
#   2. Desktop system libraries stay behind platform interfaces: outside a layer's platform/
#      folder no file includes X11 (xcb, Xlib, xkbcommon), PulseAudio, AT-SPI or inotify headers.
#   3. Backends are built in one place, the composition root (Vistrel/main.cpp and
#      Vistrel/AppBackends.*): outside the platform/ folders no other file includes a backend's
#      header (platform/linux/, platform/unavailable/) or names a backend's class.
#   4. Each layer links with only the layers beneath it: VistrelCore/ includes nothing of Render/
#      or Vistrel/, and Render/ nothing of Vistrel/.
#   5. Neither editor knows the other: the shot editor includes nothing of the Studio
#      (Vistrel/studio/) and the Studio nothing of the shot editor; what both use lives in the
#      design kit (Vistrel/design/) or the look pickers (Vistrel/looks/).
#   6. The saved shots and the shot editor use the library's services (Vistrel/library/), never
#      the Hub (Vistrel/hub/); the library itself builds without Qt Widgets.
#   7. The export queue and sharing outlive editor windows: nothing under Vistrel/exporting/ or
#      Vistrel/sharing/ includes from Vistrel/studio/.
#   8. The command-line tool builds the backends it needs through the platform layer, never through
#      the application's composition root (Vistrel/main.cpp, Vistrel/AppBackends.*).
# Tests, benchmarks and fuzz harnesses drive backends directly and are not checked.
#
# Usage: check-include-rules.sh [source folder]. Prints one line per broken rule, naming the file,
# the line and the rule, and fails when there is any.

set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

checked_folders=(Vistrel VistrelCore Render tools)
composition_root='^Vistrel/(main\.cpp|AppBackends\.(h|cpp))$'
in_platform_folder='^[^/]+/platform/'
# Files that break a rule today and are being moved behind a platform interface on another
# branch; each leaves this list when its move lands.
pending_moves=()

failures=0
report() { # file:line, rule
    echo "$1: $2" >&2
    failures=$((failures + 1))
}

is_pending_move() {
    local file
    for file in "${pending_moves[@]}"; do [[ "$1" == "$file" ]] && return 0; done
    return 1
}

# Lines of C++ sources as "file:line:text", from the given folders.
source_lines() { # pattern, folders...
    local pattern="$1"
    shift
    grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$@" 2>/dev/null || true
}

# 1. capture/ and platform/ below the user interface.
while IFS=: read -r file line text; do
    [[ -n "$file" ]] || continue
    report "$file:$line" "the capture pipeline and the platform layer may not include the user interface (Vistrel/recording, studio, shell, design): $text"
done < <(source_lines '^[[:space:]]*#[[:space:]]*include[[:space:]]*"Vistrel/(recording|studio|shell|design)/' \
    Vistrel/capture Vistrel/platform)

widgets_headers=$(ls -d /usr/include/*/qt6/QtWidgets /usr/include/qt6/QtWidgets 2>/dev/null | head -n 1 || true)
if [[ -n "$widgets_headers" ]]; then
    widget_names=$(find "$widgets_headers" -maxdepth 1 -type f -name 'Q*' ! -name '*.h' -printf '%f\n' | paste -sd '|')
    while IFS=: read -r file line text; do
        [[ -n "$file" ]] || continue
        report "$file:$line" "the capture pipeline and the platform layer build without Qt Widgets: $text"
    done < <(source_lines "^[[:space:]]*#[[:space:]]*include[[:space:]]*<(QtWidgets/|($widget_names)>)" \
        Vistrel/capture Vistrel/platform)
fi

# 2. System libraries only in platform/ folders.
while IFS=: read -r file line text; do
    [[ -n "$file" ]] || continue
    [[ "$file" =~ $in_platform_folder ]] && continue
    is_pending_move "$file" && continue
    report "$file:$line" "X11, PulseAudio, AT-SPI and inotify are used only behind a platform interface (a platform/ folder): $text"
done < <(source_lines '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(xcb/|X11/|xkbcommon/|pulse/|atspi/|sys/inotify\.h)' \
    "${checked_folders[@]}")

# 3. Backends only in the composition root.
while IFS=: read -r file line text; do
    [[ -n "$file" ]] || continue
    [[ "$file" =~ $in_platform_folder || "$file" =~ $composition_root ]] && continue
    report "$file:$line" "only the composition root (Vistrel/main.cpp, Vistrel/AppBackends) includes a backend: $text"
done < <(source_lines '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z]+/platform/(linux|unavailable)/' \
    "${checked_folders[@]}")

backend_headers=$(find "${checked_folders[@]}" -path '*/platform/linux/*.h' -o -path '*/platform/unavailable/*.h')
# The backends: classes at the top level of a backend header that implement an interface.
backend_classes=$(sed -nE 's/^(class|struct)[[:space:]]+([A-Za-z_][A-Za-z0-9_]*)([[:space:]]+final)?[[:space:]]*:[[:space:]]*public.*$/\2/p' \
    $backend_headers | sort -u | paste -sd '|')
if [[ -n "$backend_classes" ]]; then
    while read -r file; do
        [[ "$file" =~ $in_platform_folder || "$file" =~ $composition_root ]] && continue
        # Comments may name a backend, code may not; includes were checked above.
        while IFS=: read -r line name; do
            report "$file:$line" "only the composition root (Vistrel/main.cpp, Vistrel/AppBackends) constructs a backend: names $name"
        done < <(sed -E 's#//.*$##; s/^[[:space:]]*#[[:space:]]*include.*$//' "$file" | grep -nowE "$backend_classes" || true)
    done < <(grep -rlwE --include='*.h' --include='*.cpp' "$backend_classes" "${checked_folders[@]}" || true)
fi

# 4.–8. Folders that may not include from others: "folders|forbidden include prefix|reason".
folder_rules=(
    "VistrelCore|Render/|the core includes nothing of the layers above it (Render, Vistrel)"
    "VistrelCore|Vistrel/|the core includes nothing of the layers above it (Render, Vistrel)"
    "Render|Vistrel/|the rendering layer includes nothing of the application (Vistrel)"
    "Vistrel/shoteditor|Vistrel/studio/|the shot editor does not know the Studio: shared pieces live in design/ or looks/"
    "Vistrel/studio|Vistrel/shoteditor/|the Studio does not know the shot editor: shared pieces live in design/ or looks/"
    "Vistrel/looks Vistrel/design|Vistrel/studio/|the design kit and the look pickers sit below both editors"
    "Vistrel/looks Vistrel/design|Vistrel/shoteditor/|the design kit and the look pickers sit below both editors"
    "Vistrel/shotlibrary Vistrel/shoteditor|Vistrel/hub/|shots use the library's services (Vistrel/library), not the Hub"
    "Vistrel/library|Vistrel/hub/|the library's services sit below the Hub"
    "Vistrel/exporting Vistrel/sharing|Vistrel/studio/|the export queue and sharing outlive editor windows: nothing of the Studio"
    "tools|Vistrel/AppBackends.h|the command-line tool builds its backends through the platform layer, not the app's composition root"
)
for rule in "${folder_rules[@]}"; do
    IFS='|' read -r folders forbidden reason <<<"$rule"
    # shellcheck disable=SC2086 # the folders are a list
    while IFS=: read -r file line text; do
        [[ -n "$file" ]] || continue
        report "$file:$line" "$reason: $text"
    done < <(source_lines "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"${forbidden//./\\.}" $folders)
done

if [[ -n "$widgets_headers" ]]; then
    while IFS=: read -r file line text; do
        [[ -n "$file" ]] || continue
        report "$file:$line" "the library's services build without Qt Widgets: $text"
    done < <(source_lines "^[[:space:]]*#[[:space:]]*include[[:space:]]*<(QtWidgets/|($widget_names)>)" Vistrel/library)
fi

if ((failures > 0)); then
    echo "check-include-rules: $failures include rule(s) broken (see scripts/check-include-rules.sh and docs/capture.md)" >&2
    exit 1
fi
echo "check-include-rules: every include rule holds"
