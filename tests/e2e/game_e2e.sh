#!/usr/bin/env bash
# A game: the main window's caption, a press on the covered board, the start
# notice confirmed, a three-letter word composed and submitted, the notice of
# the accepted word, and the word in the player's list.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

game="$(new_folder game)"
write_settings "$game" 90
write_every_three_letter_word "$game"
start_main "$game" game
echo "ok: main window"
start_round
echo "ok: start notice"
score_a_word || fail "no acceptance notice"
echo "ok: word accepted"
stop_game
echo "PASS"
