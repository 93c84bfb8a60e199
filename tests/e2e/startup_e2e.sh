#!/usr/bin/env bash
# Without the Italian dictionary the program shows its fatal message and
# ends with a non-zero status once the box is confirmed.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

missing="$(new_folder missing)"
rm -f "$missing/SLESSICO.1"
start_game "$missing" missing
box="$(wait_window "Il Verbagora" 60)" || fail "no message box for the missing dictionary"
grep -q "SLESSICO.1" "$work/missing.err" || fail "the message does not name the dictionary"
[ -z "$(find_window "Il Verbagora - Dizionario Italiano")" ] ||
  fail "the main window showed without its dictionary"
# Return on the box confirms it; it is sent again every few seconds in case
# the box was not ready for it yet.
for i in $(seq 0 149); do
  if [ $((i % 15)) -eq 0 ]; then
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key --clearmodifiers Return 2>/dev/null
  fi
  game_running || break
  sleep 0.2
done
game_running && fail "the program did not end after the fatal message"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -ne 0 ] || fail "the program ended with status 0 after the fatal message"
echo "ok: missing dictionary ends the program (status $status)"
echo "PASS"
