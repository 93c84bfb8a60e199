#!/usr/bin/env bash
# The two dictionary editors from the real menu bar: a word added to the
# personal vocabulary and saved with "&Torna al gioco"; then, in the main
# dictionary editor, "&Cancella parola" right after the load finds no word
# chosen, and a word added there is written by "&Ricrea dizionario" into a
# new dictionary file with a sound index, every other word kept.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

vocabolario="Edit vocabolario personale"
dizionario="Verbagora  - Dizionario principale"

# Waits for the message box whose text, logged on standard error, holds $1,
# and confirms it with its default button.
confirm_box() {
  local text="$1" box
  for _ in $(seq 1 150); do
    grep -qF -- "$text" "$work/editors.err" && break
    game_running || fail "the program ended waiting for: $text"
    sleep 0.2
  done
  grep -qF -- "$text" "$work/editors.err" || fail "no message: $text"
  box="$(wait_window "Il Verbagora" 20)" || fail "no box for: $text"
  keys_to "$box" Return
  wait_gone "Il Verbagora" 20 || fail "the box did not close: $text"
}

# The 8-byte index field at the 1-based position $2 of file $1, as a number.
index_field() {
  dd if="$1" bs=1 skip=$(($2 - 1)) count=8 2>/dev/null | tr -d ' \000'
}

# The number of words of $2 letters that dictionary $1 holds.
word_count() {
  local s e
  s="$(index_field "$1" $((201 + 16 * ($2 - 3))))"
  e="$(index_field "$1" $((209 + 16 * ($2 - 3))))"
  [ -n "$s" ] && [ -n "$e" ] || { echo 0; return; }
  echo $(((e - s) / $2))
}

folder="$(new_folder editors)"
write_settings "$folder" 90
declare -A counts
for l in 3 4 5 6 7 8 9 10; do counts[$l]="$(word_count "$folder/SLESSICO.1" "$l")"; done
start_main "$folder" editors
echo "ok: main window"

# The personal vocabulary, from the File menu by its access keys.
keys_to "$main" alt+f
sleep 0.5
xdotool key --clearmodifiers e
editor="$(wait_window "$vocabolario" 30)" || fail "no personal-vocabulary editor"
echo "ok: personal-vocabulary editor"
keys_to "$editor" alt+n
sleep 0.5
xdotool type --delay 50 "qzqza"
xdotool key --clearmodifiers Return
sleep 1
keys_to "$editor" alt+t
wait_gone "$vocabolario" 20 || fail "the personal-vocabulary editor did not close"
wait_file_text "$folder/VeldPriv.1" 10 "QZQZA" || fail "the word is not in VeldPriv.1"
grep -q $'^QZQZA\r$' "$folder/VeldPriv.1" || fail "VeldPriv.1 does not hold the line QZQZA"
echo "ok: word saved in the personal vocabulary"

# The main dictionary, by its shortcut.
keys_to "$main" ctrl+F6
editor="$(wait_window "$dizionario" 30)" || fail "no main dictionary editor"
echo "ok: main dictionary editor"
# "&Cancella parola" clicked as soon as the lists are loaded: no word has
# been chosen from a list, whatever the lists' fields show.
unchosen="Selezionare prima una parola da eliminare dal dizionario."
question="Si desidera veramente eliminare la parola"
for _ in $(seq 1 60); do
  click_in "$editor" 404 192
  sleep 0.5
  grep -qF -- "$question" "$work/editors.err" &&
    fail "the editor offered to delete a word nobody chose: $(grep -F -- "$question" "$work/editors.err")"
  grep -qF -- "$unchosen" "$work/editors.err" && break
  game_running || fail "the program ended waiting for the lists"
done
confirm_box "$unchosen"
echo "ok: no word to delete right after the load"
# "&Aggiungi parola" wakes up once the eight lists are loaded, which shows
# nowhere else: the word is typed and inserted until its message comes.
added="La parola 'QZQZE' è stata momentaneamente aggiunta"
for _ in $(seq 1 10); do
  sleep 2
  keys_to "$editor" alt+a
  sleep 0.5
  xdotool type --delay 50 "qzqze"
  keys_to "$editor" alt+i
  for _ in $(seq 1 15); do
    grep -qF -- "$added" "$work/editors.err" && break 2
    sleep 0.2
  done
done
confirm_box "$added"
echo "ok: word added to the list"
old_size="$(stat -c %s "$folder/SLESSICO.1")"
keys_to "$editor" alt+r
confirm_box "Si desidera veramente ricreare il dizionario principale?"
for _ in $(seq 1 100); do
  grep -qaF "QZQZE" "$folder/SLESSICO.1" && break
  sleep 0.2
done
grep -qaF "QZQZE" "$folder/SLESSICO.1" || fail "the rewritten dictionary lacks the word"
[ ! -e "$folder/SLESSICO.new" ] || fail "SLESSICO.new was left behind"
new_size="$(stat -c %s "$folder/SLESSICO.1")"
echo "ok: dictionary rewritten ($old_size -> $new_size bytes)"

# The index as the program reads it: the block of five letters, from its
# start field to its end field, holds the word, sorted in.
start="$(index_field "$folder/SLESSICO.1" $((201 + 16 * 2)))"
end="$(index_field "$folder/SLESSICO.1" $((209 + 16 * 2)))"
[ -n "$start" ] && [ -n "$end" ] || fail "no index for five letters"
[ $(((end - start) % 5)) -eq 0 ] || fail "the block of five letters is not whole words"
dd if="$folder/SLESSICO.1" bs=1 skip=$((start - 1)) count=$((end - start)) 2>/dev/null |
  fold -w 5 >"$work/block5"
grep -qx "QZQZE" "$work/block5" || fail "the word is not in the block of five letters"
LC_ALL=C sort -c "$work/block5" || fail "the block of five letters is not sorted"
for l in 3 4 6 7 8 9 10; do
  s="$(index_field "$folder/SLESSICO.1" $((201 + 16 * (l - 3))))"
  e="$(index_field "$folder/SLESSICO.1" $((209 + 16 * (l - 3))))"
  [ -n "$s" ] && [ -n "$e" ] && [ "$e" -gt "$s" ] || fail "no words of $l letters after the rewrite"
done
echo "ok: index of the new dictionary ($(((end - start) / 5)) words of five letters)"
for l in 3 4 5 6 7 8 9 10; do
  expected="${counts[$l]}"
  [ "$l" -eq 5 ] && expected=$((expected + 1))
  got="$(word_count "$folder/SLESSICO.1" "$l")"
  [ "$got" -eq "$expected" ] || fail "$got words of $l letters after the rewrite, $expected expected"
done
echo "ok: every word kept, one added"

keys_to "$editor" alt+u
wait_gone "$dizionario" 20 || fail "the main dictionary editor did not close"
game_running || fail "the program ended after the editors"
echo "ok: back to the game"
stop_game
echo "PASS"
