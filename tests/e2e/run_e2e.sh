#!/usr/bin/env bash
# Starts the real program from a copy of the staged program folder under a
# private X server and plays it with xdotool:
#   1. without the Italian dictionary: the fatal message, then the end;
#   2. with it: the main window's caption, a press on the covered board, the
#      start notice confirmed, a three-letter word composed and submitted, and
#      the notice of the accepted word.
# Every wait polls with a generous deadline: the machine may be slow.
set -uo pipefail

stage="${1:?usage: run_e2e.sh <staged program folder>}"
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  local shot="${TMPDIR:-/tmp}/verbagora-e2e-fail.png"
  import -window root "$shot" 2>/dev/null
  echo "FAIL: $* (screenshot $shot)"
  for log in "$work"/*.err; do
    [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
  done
  exit 1
}

# A free display of our own.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export QT_QPA_PLATFORM=xcb
unset VERBAGORA_STAGE_DIR

# Prints the id of the first visible window whose name matches exactly.
find_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Waits up to $2 seconds for the window named $1 and prints its id.
wait_window() {
  local name="$1" seconds="$2" id=""
  for _ in $(seq 1 $((seconds * 5))); do
    id="$(find_window "$name")"
    [ -n "$id" ] && { echo "$id"; return 0; }
    game_running || return 1
    sleep 0.2
  done
  return 1
}

game_running() {
  kill -0 "$game_pid" 2>/dev/null
}

# Clicks at (x, y) relative to the window's top-left corner.
click_in() {
  local id="$1" x="$2" y="$3"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove --sync "$((X + x))" "$((Y + y))" click 1
}

start_game() {
  local folder="$1" name="$2"
  "$folder/verbagora" >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
}

# Closes the notice window named $1: its OK button, then the window gone.
confirm_notice() {
  local name="$1" id
  for _ in 1 2 3 4 5; do
    id="$(find_window "$name")" || true
    [ -z "$id" ] && return 0
    # The OK button spans the lower part of the notice.
    click_in "$id" 200 300
    for _ in $(seq 1 25); do
      [ -z "$(find_window "$name")" ] && return 0
      sleep 0.2
    done
  done
  return 1
}

# --- 1. The dictionary is missing --------------------------------------------
missing="$work/missing"
cp -r "$stage" "$missing"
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

# --- 2. A game -------------------------------------------------------------
game="$work/game"
cp -r "$stage" "$game"
# The slowest opponent, no sound, a game of 120 seconds.
printf 'Livello=1000\r\nSuono=NO\r\nTempo=90\r\nGiocatore1=PROVA\r\nSpessoreLinea= 7\r\nDizionario= 1\r\n' \
  >"$game/VELDRIN.INI"
# Every three-letter word is in the personal vocabulary, so any path of three
# dice is a word whatever the board.
printf '%s\r\n' {A..Z}{A..Z}{A..Z} >"$game/VeldPriv.1"
start_game "$game" game
main="$(wait_window "Il Verbagora - Dizionario Italiano" 60)" || fail "no main window"
echo "ok: main window"

# The dice lie in a grid of 72-pixel squares from (12, 10) of the window's
# client area, below the menu bar.
menubar=22
die_x() { echo $((12 + 72 * ($1 % 5) + 36)); }
die_y() { echo $((menubar + 10 + 72 * ($1 / 5) + 36)); }
press_die() { click_in "$main" "$(die_x "$1")" "$(die_y "$1")"; }

press_die 12
wait_window "Il Verbagora - Inizio partita" 30 >/dev/null || fail "no start notice"
confirm_notice "Il Verbagora - Inizio partita" || fail "the start notice did not close"
echo "ok: start notice"

# Three dice in a row, then the OK button beside the board. Should the
# opponent have listed that word first, another row is tried.
accepted=""
for row in 0 1 2 3 4; do
  for c in 0 1 2; do press_die $((5 * row + c)); done
  click_in "$main" 452 $((menubar + 74))
  for _ in $(seq 1 150); do
    if [ -n "$(find_window "Il Verbagora - Complimenti, parola accettata!")" ]; then
      accepted=yes
      break
    fi
    if [ -n "$(find_window "Il Verbagora - Parola già inserita dalla CPU!")" ]; then
      confirm_notice "Il Verbagora - Parola già inserita dalla CPU!"
      break
    fi
    game_running || fail "the program ended during the game"
    sleep 0.2
  done
  [ -n "$accepted" ] && break
done
[ -n "$accepted" ] || fail "no acceptance notice"
echo "ok: word accepted"

kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=""
echo "PASS"
