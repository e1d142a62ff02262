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
