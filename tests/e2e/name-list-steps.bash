# shellcheck shell=bash
# The name list, end to end: Ctrl+L on the main window opens it, it is
# photographed once painted, and Escape closes it again. Sourced by
# tests/e2e/open-file-e2e, whose `step` names the step that runs and whose
# x11-session.bash helpers drive the keys.
# shellcheck disable=SC2034  # step is read by the caller on a failure

# e2e_name_list MAIN_ID OUTPUT_DIR: leaves e2e-name-list.png in OUTPUT_DIR.
e2e_name_list() {
  local main=$1 out=$2 list
  rm -f "$out/e2e-name-list.png"

  step="Ctrl+L opens the name list"
  xs_keys "$main" ctrl+l
  xs_wait_window "Mirrowgate Tharvel Name List"
  list=$XS_ID
  xs_wait_drawn "$list"
  # The whole screen, once it holds still, then moved into place, so a
  # reader never sees half a picture.
  xs_wait_still root "$XS_RUN/name-list.png"
  mv "$XS_RUN/name-list.png" "$out/e2e-name-list.png"

  step="Escape closes the name list"
  xs_keys "$list" Escape
  xs_wait_gone "Mirrowgate Tharvel Name List"
}

# The kept session, end to end: a run ended by Escape, then one killed
# outright, and each next run finds the list as it was. Leaves
# e2e-name-list-session.png (the list window, framed) in OUTPUT_DIR.

# session_names: the names the session file holds, one a line.
session_names() {
  python3 - "$XDG_DATA_HOME/tharvel/session.json" <<'PY'
import json, sys
try:
    with open(sys.argv[1], encoding="utf-8") as f:
        print("\n".join(n["name"] for n in json.load(f)["names"]))
except (OSError, ValueError, KeyError):
    pass
PY
}

# listed_names LIST_ID: what Copy All in the list puts on the clipboard.
listed_names() {
  printf 'nothing copied' | xs_x xclip -selection clipboard -i
  xs_keys "$1" alt+a
  sleep 0.5
  xs_x xclip -selection clipboard -o
}

# Starts PROGRAM on the name file NAMES and opens its name list with
# Ctrl+L; the two windows' ids land in E2E_MAIN and E2E_LIST.
start_with_list() {
  xs_launch 100 "$1" "$2"
  xs_wait_window "Mirrowgate Tharvel"
  E2E_MAIN=$XS_ID
  xs_wait_drawn "$E2E_MAIN"
  xs_wait_focus "$E2E_MAIN"
  xs_keys "$E2E_MAIN" ctrl+l
  xs_wait_window "Mirrowgate Tharvel Name List"
  E2E_LIST=$XS_ID
  xs_wait_drawn "$E2E_LIST"
  xs_wait_focus "$E2E_LIST"
}

# e2e_name_session PROGRAM NAME_FILE OUTPUT_DIR: needs a session of some
# names left by a run that Escape ended.
e2e_name_session() {
  local program=$1 names=$2 out=$3 main list kept end pid
  rm -f "$out/e2e-name-list-session.png"
  kept=$(session_names)
  [[ -n $kept ]] || { xs_log "the last run kept no names"; return 1; }

  step="after Escape, the next run's list holds the same names"
  start_with_list "$program" "$names"
  main=$E2E_MAIN list=$E2E_LIST
  [[ $(listed_names "$list") == "$kept" ]] ||
    { xs_log "the list after Escape differs from the kept session"; return 1; }

  step="Ctrl+G makes 40 names at once"
  xs_keys "$list" alt+o ctrl+a 4 0 ctrl+g
  end=$((SECONDS + XS_WAIT))
  until (($(session_names | wc -l) == $(wc -l <<<"$kept") + 40)); do
    ((SECONDS < end)) || { xs_log "the session did not grow by 40 names"; return 1; }
    sleep 0.1
  done

  step="Space marks favourites"
  # From the count: Generate, two check boxes, then the list.
  xs_keys "$list" Tab Tab Tab Tab Home space Down Down Down space
  end=$((SECONDS + XS_WAIT))
  until (($(grep -o '"favourite":true' "$XDG_DATA_HOME/tharvel/session.json" |
      wc -l) == 2)); do
    ((SECONDS < end)) || { xs_log "the favourites were not kept"; return 1; }
    sleep 0.1
  done
  kept=$(session_names)

  step="killed outright, the program loses no name"
  pid=$(pgrep -P "$XS_APP_PID")
  [[ -n $pid ]] || { xs_log "no program under the launcher"; return 1; }
  kill -KILL "$pid"
  wait "$XS_APP_PID" 2>/dev/null || true
  XS_APP_PID=""
  start_with_list "$program" "$names"
  main=$E2E_MAIN list=$E2E_LIST
  [[ $(listed_names "$list") == "$kept" ]] ||
    { xs_log "the list after the kill differs from the kept session"; return 1; }

  step="the list window with its favourites, photographed"
  xs_keys "$list" Home
  xs_wait_still root "$XS_RUN/list-session.png"
  # Both windows with their frames: the screen cut to the box around them.
  local box
  box=$(for w in "$main" "$list"; do
          xs_x xwininfo -id "$w" | awk -F: '/Absolute upper-left|Width|Height/ {
            gsub(/ /, "", $2); printf "%s ", $2 }'
          xs_x xprop -id "$w" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
        done | python3 -c '
import sys
boxes = []
for line in sys.stdin:
    x, y, w, h, left, right, top, bottom = map(int, line.split())
    boxes.append((x - left, y - top, x + w + right, y + h + bottom))
x0 = max(0, min(b[0] for b in boxes))
y0 = max(0, min(b[1] for b in boxes))
x1 = max(b[2] for b in boxes)
y1 = max(b[3] for b in boxes)
print(f"{x1 - x0}x{y1 - y0}+{x0}+{y0}")')
  xs_x convert "$XS_RUN/list-session.png" -crop "$box" +repage \
    "$XS_RUN/list-cut.png"
  mv "$XS_RUN/list-cut.png" "$out/e2e-name-list-session.png"

  step="Escape closes the list, then the program"
  xs_keys "$list" Escape
  xs_wait_gone "Mirrowgate Tharvel Name List"
  ends_cleanly "$main"
}
