# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that show the window on a virtual X screen of their own.
#
#   start_virtual_screen WIDTHxHEIGHT WORK_DIR
#
# Starts Xvfb, which picks a free display itself and writes its number into
# WORK_DIR/display once it accepts connections (no race with other servers);
# exports DISPLAY and sets virtual_screen_pid, which the caller ends. Fails
# when no screen came within 10 s; the server's output is in WORK_DIR/xvfb.log.
start_virtual_screen() {
    local geometry=$1 work=$2 attempt
    Xvfb -displayfd 3 -screen 0 "${geometry}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    virtual_screen_pid=$!
    for attempt in $(seq 100); do
        if [ -s "$work/display" ]; then
            export DISPLAY=":$(head -n1 "$work/display")"
            return 0
        fi
        kill -0 "$virtual_screen_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
