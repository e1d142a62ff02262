# shellcheck shell=bash
# Drives a desktop program under a private Xvfb with a window manager, as a
# person at a desktop would. Sourced by tests/e2e/desktop-e2e and
# scripts/screenshot.
#
# The window manager (openbox) decorates windows, gives a new window the
# focus and owns Alt+Space, as a user's desktop does. Every key is sent only
# after the target window holds X input focus, and every wait is bounded, so
# a hung program fails a step instead of hanging the caller.

# How long one step may wait, in seconds; generous for a loaded 2-core
# machine, far below CTest's timeout.
XS_WAIT=${XS_WAIT:-20}
XS_RUN=""           # this session's own folder (logs, runtime dir, pictures)
XS_XVFB_PID=""
XS_WM_PID=""
XS_APP_PID=""

xs_log() { printf '%s: %s\n' "${XS_NAME:-x11-session}" "$*" >&2; }

# xs_start PARENT_DIR BACKSTOP_SECONDS
# Starts Xvfb (a screen of XS_SCREEN, 1280x1024 unless set) on a display
# it picks itself, with its own cookie, and points DISPLAY, XAUTHORITY and
# the XDG folders at this session only, so that runs
# in parallel, or beside a person's desktop, never meet.
xs_start() {
  local parent=$1 backstop=$2
  mkdir -p "$parent"
  XS_RUN=$(mktemp -d "$parent/xsession.XXXXXX")
  mkdir -m 700 "$XS_RUN/runtime" "$XS_RUN/config" "$XS_RUN/data"
  # Never a person's own display, not even in a failure's screenshot.
  unset DISPLAY XAUTHORITY
  : >"$XS_RUN/server-auth"; : >"$XS_RUN/Xauthority"; : >"$XS_RUN/display"

  # The server loads every cookie in its file whatever the display number, so
  # the client's entry can be written once the number is known.
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  xauth -q -f "$XS_RUN/server-auth" add :0 . "$cookie"

  # timeout is a backstop: should this shell be killed outright, the server
  # still goes away on its own.
  timeout --kill-after=5 "$backstop" \
    Xvfb -displayfd 3 -nolisten tcp -auth "$XS_RUN/server-auth" -noreset \
    -screen 0 "${XS_SCREEN:-1280x1024}x24" 3>"$XS_RUN/display" >"$XS_RUN/xvfb.log" 2>&1 &
  XS_XVFB_PID=$!

  local number="" end=$((SECONDS + XS_WAIT))
  # Xvfb writes the number and a newline once it accepts clients; read fails
  # until the newline is there.
  until read -r number <"$XS_RUN/display" 2>/dev/null && [[ $number =~ ^[0-9]+$ ]]; do
    if ! kill -0 "$XS_XVFB_PID" 2>/dev/null; then
      xs_log "Xvfb exited before it was ready:"; cat "$XS_RUN/xvfb.log" >&2
      return 1
    fi
    ((SECONDS < end)) || { xs_log "Xvfb did not start in ${XS_WAIT}s"; return 1; }
    sleep 0.1
  done

  xauth -q -f "$XS_RUN/Xauthority" add ":$number" . "$cookie"
  export DISPLAY=":$number" XAUTHORITY="$XS_RUN/Xauthority"
  export XDG_RUNTIME_DIR="$XS_RUN/runtime" XDG_CONFIG_HOME="$XS_RUN/config"
  export XDG_DATA_HOME="$XS_RUN/data"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY SESSION_MANAGER
}

# xs_start_wm BACKSTOP_SECONDS: starts openbox on the session's display and
# waits until it manages the screen.
xs_start_wm() {
  local backstop=$1 end=$((SECONDS + XS_WAIT))
  timeout --kill-after=5 "$backstop" openbox --sm-disable \
    >"$XS_RUN/openbox.log" 2>&1 &
  XS_WM_PID=$!
  # A window manager announces itself on the root window.
  until xs_x xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; do
    if ! kill -0 "$XS_WM_PID" 2>/dev/null; then
      xs_log "openbox exited before it was ready:"; cat "$XS_RUN/openbox.log" >&2
      return 1
    fi
    ((SECONDS < end)) || { xs_log "openbox did not start in ${XS_WAIT}s"; return 1; }
    sleep 0.1
  done
}

# xs_launch BACKSTOP_SECONDS PROGRAM [ARGS...]
# Starts the program in the session's folder; its output goes to
# $XS_RUN/app.out and $XS_RUN/app.err.
xs_launch() {
  local backstop=$1; shift
  (cd "$XS_RUN" && exec timeout --kill-after=5 "$backstop" "$@") \
    >"$XS_RUN/app.out" 2>"$XS_RUN/app.err" &
  XS_APP_PID=$!
}

xs_app_running() { [[ -n $XS_APP_PID ]] && kill -0 "$XS_APP_PID" 2>/dev/null; }

# Ends whatever this session started, by process id only.
xs_stop() {
  local pid
  for pid in "$XS_APP_PID" "$XS_WM_PID" "$XS_XVFB_PID"; do
    [[ -n $pid ]] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  XS_APP_PID="" XS_WM_PID="" XS_XVFB_PID=""
  [[ -n $XS_RUN ]] && rm -rf "$XS_RUN/runtime"
  return 0
}

# One X client call, bounded so that a wedged server cannot hang us.
xs_x() { timeout 10 "$@" 2>>"$XS_RUN/x-tools.log"; }

# Prints the ids of the viewable windows whose title is exactly TITLE. Qt
# also makes an unmapped "leader" window named after the program, which
# --onlyvisible leaves out.
xs_windows() { xs_x xdotool search --onlyvisible --name "^$1\$" || true; }

# xs_wait_window TITLE: sets XS_ID to the one viewable window so titled.
# The waits set XS_ID rather than print, so that they run in this shell and
# end with it, instead of polling on in an orphaned subshell.
XS_ID=""
xs_wait_window() {
  local title=$1 ids end=$((SECONDS + XS_WAIT))
  while :; do
    ids=$(xs_windows "$title")
    if [[ -n $ids && $ids != *$'\n'* ]]; then XS_ID=$ids; return 0; fi
    ((SECONDS < end)) || { xs_log "no single window titled '$title' (found: ${ids:-none})"; return 1; }
    xs_app_running || { xs_log "the program exited while waiting for '$title'"; return 1; }
    sleep 0.1
  done
}

# xs_wait_gone TITLE: until no viewable window has that title.
xs_wait_gone() {
  local title=$1 end=$((SECONDS + XS_WAIT))
  while [[ -n $(xs_windows "$title") ]]; do
    ((SECONDS < end)) || { xs_log "window '$title' is still open"; return 1; }
    sleep 0.1
  done
}

# xs_wait_popup PARENT_ID: sets XS_ID to a viewable popup (an
# override-redirect window) that belongs to PARENT_ID. Qt's menus have no
# WM_NAME, so they are found by these traits instead.
xs_wait_popup() {
  local parent=$1 end=$((SECONDS + XS_WAIT)) w info
  while :; do
    for w in $(xs_x xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
      info=$(xs_x xwininfo -id "$w") || continue
      [[ $info == *"Map State: IsViewable"* && $info == *"Override Redirect State: yes"* ]] || continue
      if xs_x xprop -id "$w" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$parent")\$"; then
        # shellcheck disable=SC2034  # read by the caller
        XS_ID=$((w)); return 0
      fi
    done
    ((SECONDS < end)) || { xs_log "no popup menu opened"; return 1; }
    sleep 0.1
  done
}

# xs_focus ID: gives the window X input focus and waits until it keeps it.
# Qt may move focus itself a moment after a window opens or closes, so one
# successful XSetInputFocus is not enough; the focus must hold across two
# looks before keys are sent.
xs_focus() {
  local id=$1 end=$((SECONDS + XS_WAIT)) held=0
  while ((held < 2)); do
    ((SECONDS < end)) || { xs_log "window $id would not keep the focus"; return 1; }
    if [[ $(xs_x xdotool getwindowfocus) == "$id" ]]; then
      held=$((held + 1))
    else
      held=0
      # Through the window manager, as a click on the window would.
      xs_x xdotool windowactivate --sync "$id" || xs_x xdotool windowfocus --sync "$id" || true
    fi
    sleep 0.05
  done
}

# xs_keys ID KEY...: focuses the window, then types the keys one by one.
xs_keys() {
  local id=$1; shift
  xs_focus "$id" || return 1
  xs_x xdotool key --delay 50 "$@"
}

# xs_type ID TEXT: focuses the window, then types the text.
xs_type() {
  xs_focus "$1" || return 1
  xs_x xdotool type --delay 30 -- "$2"
}

# xs_wait_drawn ID: until the window's picture is more than one flat colour,
# that is, until the program has painted it.
xs_wait_drawn() {
  local id=$1 end=$((SECONDS + XS_WAIT)) spread
  while :; do
    spread=$(xs_x import -window "$id" -colorspace gray -format '%[fx:standard_deviation]' info:) || spread=0
    awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' && return 0
    ((SECONDS < end)) || { xs_log "window $id was never painted"; return 1; }
    sleep 0.2
  done
}

# xs_shot FILE [ID]: a picture of the whole screen, or of one window.
xs_shot() { xs_x import -window "${2:-root}" "$1"; }

# xs_same A.png B.png: whether the two pictures are pixel for pixel equal.
xs_same() {
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [[ $n =~ ^[0-9]+$ ]] && ((n == 0))
}

# xs_wait_still ID FILE [UNLIKE.png]: until two pictures of the window in a
# row are equal (and, if given, differ from UNLIKE.png); the last is left in
# FILE. A window just uncovered or just changed may still be repainting.
xs_wait_still() {
  local id=$1 file=$2 unlike=${3:-} end=$((SECONDS + XS_WAIT))
  xs_shot "$file.last.png" "$id" || true
  while :; do
    sleep 0.2
    if xs_shot "$file" "$id" && xs_same "$file.last.png" "$file" &&
       { [[ -z $unlike ]] || ! xs_same "$unlike" "$file"; }; then
      rm -f "$file.last.png"; return 0
    fi
    ((SECONDS < end)) || { xs_log "window $id did not settle into a new picture"; return 1; }
    mv -f "$file" "$file.last.png" 2>/dev/null || true
  done
}

# xs_wait_focus ID: until the window manager has given the window the
# focus by itself.
xs_wait_focus() {
  local id=$1 end=$((SECONDS + XS_WAIT))
  until [[ $(xs_x xdotool getwindowfocus) == "$id" ]]; do
    ((SECONDS < end)) || { xs_log "window $id was never given the focus"; return 1; }
    sleep 0.1
  done
}

# xs_motif_hints ID: prints the window's Motif hints as "FUNCTIONS DECORATIONS"
# in decimal: what it asked the window manager for.
xs_motif_hints() {
  local line
  line=$(xs_x xprop -id "$1" _MOTIF_WM_HINTS) || return 1
  [[ $line == *=* ]] || { xs_log "window $1 has no Motif hints"; return 1; }
  local -a v
  IFS=', ' read -r -a v <<<"${line#*= }"
  echo "$((v[1])) $((v[2]))"
}

# xs_popup_open PARENT_ID: whether a popup of PARENT_ID is open now.
xs_popup_open() {
  local saved=$XS_WAIT rc=0
  XS_WAIT=1
  xs_wait_popup "$1" 2>/dev/null || rc=$?
  XS_WAIT=$saved
  return "$rc"
}

# xs_wait_wm_menu: until a menu of the window manager's own is open: a
# viewable popup that belongs to no program window.
xs_wait_wm_menu() {
  local end=$((SECONDS + XS_WAIT)) w info
  while :; do
    for w in $(xs_x xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
      info=$(xs_x xwininfo -id "$w") || continue
      [[ $info == *"Map State: IsViewable"* && $info == *"Override Redirect State: yes"* ]] || continue
      xs_x xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' || return 0
    done
    ((SECONDS < end)) || { xs_log "no menu of the window manager opened"; return 1; }
    sleep 0.1
  done
}
