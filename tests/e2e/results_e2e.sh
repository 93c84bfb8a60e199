#!/usr/bin/env bash
# The end of a game with a record: a 60-second game in which the player
# scores above 1000, the time-up window with the outcome and its history
# row, Return on "&OK", which has the focus, the high-score window with the
# record in row 1 and in "velDrin.HIS", Return on "&Chiudi", which has the
# focus, and the next game running without a new announcement; there the
# table from the menu, closed by the access key of "&Chiudi"; at the end of
# that game, below the record threshold, the time-up window again, left by
# the access key of "&OK", and the game after it running.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

accepted="Il Verbagora - Complimenti, parola accettata!"
mine="Il Verbagora - Parola già inserita da te!"
cpu="Il Verbagora - Parola già inserita dalla CPU!"
short="Il Verbagora - Parola troppo corta!"

# Every path of three dice in a row or a column, as "d1 d2 d3".
paths=()
for r in 0 1 2 3 4; do
  for c in 0 1 2; do paths+=("$((5 * r + c)) $((5 * r + c + 1)) $((5 * r + c + 2))"); done
done
for c in 0 1 2 3 4; do
  for r in 0 1 2; do paths+=("$((5 * r + c)) $((5 * r + c + 5)) $((5 * r + c + 10))"); done
done

# Submits paths until $1 words are accepted; each word of three letters
# scores 180 points. A word the player or the opponent has already listed
# is refused, and the next path is tried.
score_words() {
  local wanted="$1" scored=0 path d outcome
  for path in "${paths[@]}"; do
    for d in $path; do press_die "$d"; done
    press_ok
    outcome=""
    for _ in $(seq 1 150); do
      for title in "$accepted" "$mine" "$cpu" "$short"; do
        [ -n "$(find_window "$title")" ] && { outcome="$title"; break 2; }
      done
      game_running || fail "the program ended during the game"
      sleep 0.1
    done
    [ "$outcome" = "$short" ] && fail "a press on a die was lost"
    [ -n "$outcome" ] || fail "no notice for the word of dice $path"
    confirm_notice "$outcome" || fail "the notice $outcome did not close"
    [ "$outcome" = "$accepted" ] && scored=$((scored + 1))
    [ "$scored" -ge "$wanted" ] && return 0
  done
  return 1
}

# The colour of pixel (x, y) of window $1 as #RRGGBB.
pixel() {
  import -window "$1" "$work/shot.png" 2>/dev/null || return 1
  convert "$work/shot.png" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6
}

folder="$(new_folder results)"
write_settings "$folder" 30
write_every_three_letter_word "$folder"
start_main "$folder" results
start_round
score_words 6 || fail "fewer than six words accepted"
echo "ok: six words, 1080 points"

timeup="$(wait_window "Il Verbagora - Tempo scaduto" 90)" || fail "no time-up window"
sleep 1
# The player's final score on red and the computer's on blue (3 pixels
# inside each label), and the history row selected (not white) at the top
# of the list.
[ "$(pixel "$timeup" 157 51)" = "C00000" ] || fail "no player's score label in red"
[ "$(pixel "$timeup" 213 51)" = "0000C0" ] || fail "no computer's score label in blue"
row="$(pixel "$timeup" 44 80)"
[ -n "$row" ] && [ "$row" != "FFFFFF" ] || fail "no selected history row ($row)"
echo "ok: time-up window"
# "&OK" has the focus: Return presses it.
keys_to "$timeup" Return
wait_gone "Il Verbagora - Tempo scaduto" 10 || fail "Return did not press \"&OK\""

table="$(wait_window "Il Verbagora - Hiscores Table" 30)" || fail "no high-score window"
his="$folder/velDrin.HIS"
wait_file_text "$his" 10 "PROVA, " || fail "no velDrin.HIS with the record"
first="$(head -n 1 "$his" | tr -d '\r')"
[[ "$first" =~ ^PROVA,\ ([0-9]+)\ $ ]] || fail "line 1 of velDrin.HIS is \"$first\""
[ "${BASH_REMATCH[1]}" -gt 1000 ] || fail "the record of line 1 is ${BASH_REMATCH[1]}"
[ "$(wc -l <"$his")" -eq 50 ] || fail "velDrin.HIS does not hold 50 lines"
echo "ok: record ${BASH_REMATCH[1]} in line 1 of velDrin.HIS"
# "&Chiudi" has the focus: Return presses it.
keys_to "$table" Return
wait_gone "Il Verbagora - Hiscores Table" 10 || fail "Return did not press \"&Chiudi\""
echo "ok: Return on \"&Chiudi\""

# The next game runs at once: a word scores, and no start notice came.
score_words 1 || fail "no word accepted in the next game"
[ -z "$(find_window "Il Verbagora - Inizio partita")" ] || fail "the next game was announced"
echo "ok: the next game runs"

# The table from the menu, beside the running game, and its access key.
keys_to "$main" F5
table="$(wait_window "Il Verbagora - Hiscores Table" 10)" || fail "F5 showed no high-score window"
keys_to "$table" alt+c
wait_gone "Il Verbagora - Hiscores Table" 10 || fail "\"&Chiudi\" did not close the high-score window"
echo "ok: the table from the menu"

# The second game ends below the record threshold: the time-up window
# again, its access key, and the next game.
timeup="$(wait_window "Il Verbagora - Tempo scaduto" 90)" || fail "no time-up window for the second game"
sleep 1
keys_to "$timeup" alt+o
wait_gone "Il Verbagora - Tempo scaduto" 10 || fail "\"&OK\" did not close the time-up window"
score_words 1 || fail "no word accepted in the third game"
[ -z "$(find_window "Il Verbagora - Inizio partita")" ] || fail "the third game was announced"
echo "ok: \"&OK\", and the third game runs"
stop_game
echo "PASS"
