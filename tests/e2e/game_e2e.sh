#!/usr/bin/env bash
# A game: the main window's caption, the player's name typed and saved when
# the focus moves to a found-word list, a press on the covered board, the
# start notice confirmed, a three-letter word composed and submitted, and the
# notice of the accepted word.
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
stop_game
echo "PASS"
