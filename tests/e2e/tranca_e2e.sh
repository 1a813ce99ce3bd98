#!/usr/bin/env bash
# The structure's lock lasts while a program writes the structure's files,
# not while its closing message waits for a key: with the solver showing its
# success message in a real terminal (tmux), the seismic program analyses
# the same structure at once, and the other way round.
# Usage: tranca_e2e.sh PATH-TO-vesnado PATH-TO-orbexa. Exit 77 when tmux is absent.
set -u
. "$(dirname "$0")/suite.sh"
suite_start "$1" "$2"

# PROGRAM run on scripted KEYS beside it; its last screen in $work/last.txt.
scripted() {
    printf '%s' "$2" > "$work/keys"
    (cd "$suite" && "${clean_env[@]}" KORVAN_KEYS="$work/keys" KORVAN_SCREEN="$work/last.txt" "./$1" 2>/dev/null)
}

in_tmux ./vesnado
step "" wait 'Ficheiro Dados :' "the solver's prompt"
step "EXEMPLO Enter" wait 'SUCESS!!  : File <   EXEMPLO\.RES > Created!' "the solver's success message"
# The keys run out at the seismic program's own success message.
scripted orbexa '{Enter}EXEMPLO{Enter}{Enter}'
grep -q 'SUCESS!!  : File <   EXEMPLO\.RSI > Created!' "$work/last.txt" ||
    { cat "$work/last.txt"; fail "the seismic program beside the solver's success message"; }
"$run" stop "$sock"
sock=

in_tmux ./orbexa
step "Enter" wait 'Ficheiro Dados :' "the seismic program's prompt"
step "EXEMPLO Enter" wait 'Altura Total' "the storey window"
step "Enter" wait 'SUCESS!!  : File <   EXEMPLO\.RSI > Created!' "the seismic program's success message"
scripted vesnado 'EXEMPLO{Enter}{Enter}' ||
    { cat "$work/last.txt"; fail "the solver beside the seismic program's success message"; }
echo ok
