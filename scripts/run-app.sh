#!/bin/sh
# What `make run` starts: the application where there is a desktop to show it on (an X display
# that answers, or a Wayland compositor's socket), else the headless demo, which writes the sample
# project and what it exports into the demo folder.
#     scripts/run-app.sh BUILD_DIR DEMO_FOLDER
set -u
build=$1
demo=$2

# WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or gives its whole path.
wayland_socket() {
    case ${WAYLAND_DISPLAY:-} in
    "") return 1 ;;
    /*) socket=$WAYLAND_DISPLAY ;;
    *) socket=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$WAYLAND_DISPLAY ;;
    esac
    [ -S "$socket" ]
}

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$build/Vistrel/vistrel-app"
fi
if wayland_socket; then
    # Qt picks Wayland by itself only where the session says it is one (XDG_SESSION_TYPE).
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-wayland} exec "$build/Vistrel/vistrel-app"
fi
"$build/tools/vistrel-cli/vistrel" demo --into "$demo" &&
    echo "No display here: ran the headless demo into $(basename "$demo")/. On a desktop, 'make run' (or $build/Vistrel/vistrel-app) starts Vistrel."
