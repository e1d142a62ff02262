# shellcheck shell=bash
# Runs Windows programs under wine64 in a prefix of their own, so that test
# runs never meet each other or a person's own wine setup, and never hang:
# every call is bounded, wine's debug log is off, and the prefix's wineserver
# is ended when the session is. Sourced by the tests under tests/windows.

WS_WAIT=${WS_WAIT:-60}  # seconds one wine call may take

ws_log() { printf '%s: %s\n' "${WS_NAME:-wine-session}" "$*" >&2; }

# Debian's wine64 package installs its loader outside PATH.
ws_find_wine() {
  WS_WINE=$(command -v wine64 || true)
  [[ -n $WS_WINE ]] || { [[ -x /usr/lib/wine/wine64 ]] && WS_WINE=/usr/lib/wine/wine64; }
  WS_WINESERVER=$(command -v wineserver || true)
  [[ -n $WS_WINESERVER ]] || { [[ -x /usr/lib/wine/wineserver ]] && WS_WINESERVER=/usr/lib/wine/wineserver; }
  [[ -n $WS_WINE && -n $WS_WINESERVER ]]
}

# ws_start PARENT_DIR: a fresh prefix under PARENT_DIR, made ready (the
# first start of a prefix writes its own notes to stderr; they are kept out
# of what the tests compare).
ws_start() {
  mkdir -p "$1"
  WINEPREFIX=$(mktemp -d "$1/wineprefix.XXXXXX")
  export WINEPREFIX WINEDEBUG=-all WINEARCH=win64
  # No "install Mono/Gecko?" dialogs, no menu entries on the host.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  timeout --kill-after=5 $((WS_WAIT * 2)) "$WS_WINE" wineboot --init \
    >"$WINEPREFIX/wineboot.log" 2>&1 || {
    ws_log "wineboot failed:"; cat "$WINEPREFIX/wineboot.log" >&2; return 1
  }
  timeout 30 "$WS_WINESERVER" -w || true
  # One server for the whole session, kept for 30 s after its last program:
  # left to itself it quits 3 s after each program, and a program that
  # starts while it is quitting fails with "wine client error".
  "$WS_WINESERVER" -p30
}

# ws_run PROGRAM ARGS...: one bounded run of a Windows program.
ws_run() { timeout --kill-after=5 "$WS_WAIT" "$WS_WINE" "$@"; }

# ws_stop: ends the prefix's wineserver and every program still in it.
ws_stop() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
  timeout 30 "$WS_WINESERVER" -k 2>/dev/null || true
  timeout 30 "$WS_WINESERVER" -w 2>/dev/null || true
}
