# Shared by the end-to-end scenarios: a private X server, the real program
# started from a fresh copy of the staged program folder, and xdotool helpers
# that act as a player would. Source it with the staged folder as $1.
# Every wait polls with a generous deadline: the machine may be slow.
set -uo pipefail

stage="${1:?usage: <scenario>_e2e.sh <staged program folder>}"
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
  local shot="${TMPDIR:-/tmp}/verbagora-e2e-$(basename "$0" .sh)-fail.png"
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

game_running() {
  kill -0 "$game_pid" 2>/dev/null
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

# Waits up to $2 seconds until no window named $1 shows.
wait_gone() {
  local name="$1" seconds="$2"
  for _ in $(seq 1 $((seconds * 5))); do
    [ -z "$(find_window "$name")" ] && return 0
    sleep 0.2
  done
  return 1
}

# Waits up to $2 seconds until file $1 holds the text $3 (grep -F).
wait_file_text() {
  local file="$1" seconds="$2" text="$3"
  for _ in $(seq 1 $((seconds * 5))); do
    [ -f "$file" ] && grep -qF -- "$text" "$file" && return 0
    sleep 0.2
  done
  return 1
}

# Clicks at (x, y) relative to the window's top-left corner.
click_in() {
  move_in "$@"
  xdotool click 1
}

# Moves the pointer to (x, y) relative to the window's top-left corner.
move_in() {
  local id="$1" x="$2" y="$3"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local to_x="$((X + x))" to_y="$((Y + y))"
  # --sync waits for the pointer to move, which it never does when it is
  # there already.
  eval "$(xdotool getmouselocation --shell | sed 's/^/pointer_/')"
  if [ "$pointer_X" = "$to_x" ] && [ "$pointer_Y" = "$to_y" ]; then
    return 0
  fi
  xdotool mousemove --sync "$to_x" "$to_y"
}

# Sends keys to a window (it gets the focus first).
keys_to() {
  local id="$1"
  shift
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null
  xdotool key --clearmodifiers "$@"
}

# A fresh copy of the staged program folder named $1; prints its path.
new_folder() {
  local folder="$work/$1"
  cp -r "$stage" "$folder"
  echo "$folder"
}

# Starts the program of folder $1, its output in $work/$2.out and .err.
start_game() {
  local folder="$1" name="$2"
  "$folder/verbagora" >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
}

stop_game() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}

# Closes the notice window named $1: its OK button, then the window gone.
confirm_notice() {
  local name="$1" id
  for _ in 1 2 3 4 5; do
    id="$(find_window "$name")" || true
    [ -z "$id" ] && return 0
    # The OK button spans the lower part of the notice.
    click_in "$id" 200 300
    wait_gone "$name" 5 && return 0
  done
  return 1
}

# The main window's geometry: the dice lie in a grid of 72-pixel squares
# from (12, 10) of the client area, below the menu bar.
menubar=22
die_x() { echo $((12 + 72 * ($1 % 5) + 36)); }
die_y() { echo $((menubar + 10 + 72 * ($1 / 5) + 36)); }
press_die() { click_in "$main" "$(die_x "$1")" "$(die_y "$1")"; }
# The OK button beside the board.
press_ok() { click_in "$main" 452 $((menubar + 74)); }

# Settings for a quiet game: the slowest opponent, no sound, the given
# "Tempo=" value (the length minus 30 seconds), player PROVA.
write_settings() {
  local folder="$1" tempo="${2:-90}"
  printf 'Livello=1000\r\nSuono=NO\r\nTempo=%s\r\nGiocatore1=PROVA\r\nSpessoreLinea= 7\r\nDizionario= 1\r\n' \
    "$tempo" >"$folder/VELDRIN.INI"
}

# Every three-letter string in the personal vocabulary, so any path of three
# dice is a word whatever the board.
write_every_three_letter_word() {
  printf '%s\r\n' {A..Z}{A..Z}{A..Z} >"$1/VeldPriv.1"
}

# Starts folder $1 and waits for the main window; sets $main.
start_main() {
  start_game "$1" "$2"
  main="$(wait_window "Il Verbagora - Dizionario Italiano" 60)" || fail "no main window"
}

# Presses a die of the covered board and confirms the start notice.
start_round() {
  press_die 12
  wait_window "Il Verbagora - Inizio partita" 30 >/dev/null || fail "no start notice"
  confirm_notice "Il Verbagora - Inizio partita" || fail "the start notice did not close"
}

# Composes a three-letter row and submits it until one is accepted (the
# opponent may list a word first). Returns 1 when no row was accepted.
score_a_word() {
  local row c
  for row in 0 1 2 3 4; do
    for c in 0 1 2; do press_die $((5 * row + c)); done
    press_ok
    for _ in $(seq 1 150); do
      if [ -n "$(find_window "Il Verbagora - Complimenti, parola accettata!")" ]; then
        confirm_notice "Il Verbagora - Complimenti, parola accettata!"
        return 0
      fi
      if [ -n "$(find_window "Il Verbagora - Parola già inserita dalla CPU!")" ]; then
        confirm_notice "Il Verbagora - Parola già inserita dalla CPU!"
        break
      fi
      game_running || fail "the program ended during the game"
      sleep 0.2
    done
  done
  return 1
}
