#!/usr/bin/env bash
# The player's own files beside the program's: backups and copies named
# like the settings, the personal vocabulary, the high scores and the
# dictionary, dated long ago, stay byte for byte while the real program
# rewrites its files (Ctrl+S rewrites VELDRIN.INI, "&Torna al gioco" of the
# personal-vocabulary editor rewrites VeldPriv.1). The temporaries that
# killed runs left beside those two files are cleared.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

vocabolario="Edit vocabolario personale"
folder="$(new_folder player_files)"
write_settings "$folder" 90
printf 'zeta\r\nalba\r\n' >"$folder/VeldPriv.1"

players=(VELDRIN.INI.backup VeldPriv.1.backup veldpriv.1.Old001 VELDRIN.INI.2024ab
  velDrin.HIS.Old001 SLESSICO.1.backup SLESSICO.new.2024ab
  VELDRIN.INI.verbagora-tmp-0123456789AB VeldPriv.1.verbagora-tmp-12345)
stale=(VELDRIN.INI.verbagora-tmp-0123456789ab VeldPriv.1.verbagora-tmp-00000000cafe)
mkdir -p "$work/kept"
for name in "${players[@]}"; do
  printf 'del giocatore: %s\r\n' "$name" >"$folder/$name"
  chmod 0640 "$folder/$name"
done
for name in "${stale[@]}"; do
  printf 'partial' >"$folder/$name"
done
touch -d '2020-01-01 12:00' "${players[@]/#/$folder/}" "${stale[@]/#/$folder/}"
for name in "${players[@]}"; do
  cp -p "$folder/$name" "$work/kept/$name"
done
ini_inode="$(stat -c %i "$folder/VELDRIN.INI")"
vocabulary_inode="$(stat -c %i "$folder/VeldPriv.1")"

start_main "$folder" player_files
echo "ok: main window"

# The sound switched on from its shortcut: the settings are rewritten.
keys_to "$main" ctrl+s
wait_file_text "$folder/VELDRIN.INI" 20 "Suono=SI" || fail "Ctrl+S did not rewrite VELDRIN.INI"
[ "$(stat -c %i "$folder/VELDRIN.INI")" != "$ini_inode" ] || fail "VELDRIN.INI was not replaced"
echo "ok: VELDRIN.INI rewritten"

# The personal vocabulary opened and saved as it is: sorted, upper case.
keys_to "$main" F6
editor="$(wait_window "$vocabolario" 30)" || fail "no personal-vocabulary editor"
keys_to "$editor" alt+t
wait_gone "$vocabolario" 20 || fail "the personal-vocabulary editor did not close"
for _ in $(seq 1 50); do
  [ "$(cat "$folder/VeldPriv.1")" = $'ALBA\r\nZETA\r' ] && break
  sleep 0.2
done
[ "$(cat "$folder/VeldPriv.1")" = $'ALBA\r\nZETA\r' ] || fail "VeldPriv.1 was not rewritten"
[ "$(stat -c %i "$folder/VeldPriv.1")" != "$vocabulary_inode" ] || fail "VeldPriv.1 was not replaced"
echo "ok: VeldPriv.1 rewritten"

for name in "${players[@]}"; do
  [ -f "$folder/$name" ] || fail "the player's $name is gone"
  cmp -s "$folder/$name" "$work/kept/$name" || fail "the player's $name changed"
  [ "$(stat -c '%a %Y' "$folder/$name")" = "$(stat -c '%a %Y' "$work/kept/$name")" ] ||
    fail "the mode or the date of the player's $name changed"
done
echo "ok: every file of the player's is as it was"
for name in "${stale[@]}"; do
  [ ! -e "$folder/$name" ] || fail "the stale temporary $name is still there"
done
leftover="$(cd "$folder" && ls | grep -E '\.verbagora-tmp-[0-9a-f]{12}$')"
[ -z "$leftover" ] || fail "temporaries left: $leftover"
echo "ok: no temporary left"

game_running || fail "the program ended"
stop_game
echo "PASS"
