#!/usr/bin/env bash
# A game: the main window's caption, the player's name typed and saved when
# the focus moves to a found-word list, a press on the covered board, the
# start notice confirmed, a three-letter word composed and submitted, and the
# notice of the accepted word; then a word no file holds, the acceptance
# dialog with the opponent playing on beneath it, and the word left out.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

game="$(new_folder game)"
write_settings "$game" 90
write_every_three_letter_word "$game"
start_main "$game" game
echo "ok: main window"

# The name box (right of the board, below the time bar), then the player's
# list below it: leaving the box upper-cases the name and saves it.
click_in "$main" 510 $((menubar + 150))
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 50 "anna"
click_in "$main" 446 $((menubar + 210))
wait_file_text "$game/VELDRIN.INI" 30 "Giocatore1=ANNA" || fail "the typed name was not saved"
echo "ok: name saved"
start_round
echo "ok: start notice"
score_a_word || fail "no acceptance notice"
echo "ok: word accepted"

# A word of four dice that no file holds opens the acceptance dialog; the
# clock stands still there but the opponent plays on: its score, shown
# beside the player's, keeps changing while the dialog is open.
dialog_title="Il Verbagora - Conferma accettazione parola"
opponent_score() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "36x15+$((X + 514))+$((Y + menubar + 286))" "$1" 2>/dev/null
}
dialog=""
for row in 0 1 2 3 4; do
  for c in 0 1 2 3; do press_die $((5 * row + c)); done
  press_ok
  for _ in $(seq 1 50); do
    dialog="$(find_window "$dialog_title")"
    [ -n "$dialog" ] && break 2
    if [ -n "$(find_window "Il Verbagora - Complimenti, parola accettata!")" ]; then
      confirm_notice "Il Verbagora - Complimenti, parola accettata!"
      break
    fi
    game_running || fail "the program ended during the game"
    sleep 0.2
  done
done
[ -n "$dialog" ] || fail "no acceptance dialog"
vocabulary_before="$(md5sum <"$game/VeldPriv.1")"
opponent_score "$work/cpu-0.png"
changed=""
for i in $(seq 1 20); do
  sleep 0.5
  opponent_score "$work/cpu-$i.png"
  if ! compare -metric AE "$work/cpu-0.png" "$work/cpu-$i.png" null: 2>/dev/null; then
    changed=yes
    break
  fi
done
[ -n "$changed" ] || fail "the opponent stood still under the acceptance dialog"
echo "ok: the opponent plays on under the acceptance dialog"
# Its OK button, in pixels of the dialog: 2730, 3510 twips, 1755 x 1095.
click_in "$dialog" 240 270
wait_gone "$dialog_title" 10 || fail "the acceptance dialog did not close"
[ "$(md5sum <"$game/VeldPriv.1")" = "$vocabulary_before" ] || fail "the word left out was inserted"
echo "ok: the word left out"
stop_game
echo "PASS"
