#!/usr/bin/env bash
# The editor's first screens in a real 80 x 25 terminal: the menu, the name
# prompt, the title typed with its blanks, Escape undoing the entry; the
# example's geometry offered from its files, F10 reaching the editor; the end.
# Usage: quintaro_e2e.sh PATH-TO-quintaro EXAMPLES-DATA. Exit 77 when tmux is
# absent.
set -u
export LC_ALL=C.UTF-8  # the screen is UTF-8; patterns count characters
run=$(cd "$(dirname "$0")/../../tests/e2e" && pwd)/tmuxrun
work=$(mktemp -d)
sock=
trap '[ -n "$sock" ] && "$run" stop "$sock"; rm -rf "$work"' EXIT
mkdir -p "$work/DATA"
cp "$1" "$work/quintaro"

fail() { echo "FAIL: $*"; [ -n "$sock" ] && { echo "---- screen:"; "$run" screen "$sock"; }; exit 1; }
expect() { "$run" wait "$sock" "$1" || fail "$2"; }

sock=$("$run" start "$work" "env -u KORVAN_KEYS -u KORVAN_CLOCK -u KORVAN_TERMINAL ./quintaro; echo status=\$?; sleep 30")
rc=$?
[ $rc -eq 77 ] && { sock=; echo "tmux not found: skipped"; exit 77; }
[ $rc -eq 0 ] || { sock=; fail "tmux did not start"; }

expect '═ QUINTARO ═' "the menu window"
for o in 'GEOMETRIA' 'SOLICITAÇÕES' 'SISMO/VENTO' 'EXIT'; do expect "║ +$o +║" "menu line $o"; done
expect ' Message ' "the status lines"
"$run" keys "$sock" Enter
expect 'Ficheiro Dados :' "the name prompt"
"$run" keys "$sock" T E S T E Enter
expect 'Título de Cálculo :' "the title window"
"$run" keys "$sock" U m Space t i t u l o
expect 'Título de Cálculo : Um titulo' "the title with its blank"
"$run" keys "$sock" Escape
expect 'Entrada abandonada : nada gravado' "the abandoned entry reported"
[ -z "$(ls "$work/DATA")" ] || fail "files left: $(ls "$work/DATA")"
cp "$2"/EXEMPLO.* "$work/DATA/"
"$run" keys "$sock" Enter
expect 'Ficheiro Dados :' "the name prompt, again"
"$run" keys "$sock" E X E M P L O Enter
expect 'Criar NOVO Ficheiro' "the replace question"
"$run" keys "$sock" Enter
expect 'Partir dos dados existentes' "the question of the stored data"
"$run" keys "$sock" Enter
expect 'Título de Cálculo : Portico 2 tramos x 3 andares - exemplo' "the stored title"
expect 'F10 mantém o resto da lista' "the keys on the Message line"
"$run" keys "$sock" F10
expect 'GAUTO\)  \(S/N\) \? S' "the stored answer after F10"
"$run" keys "$sock" Escape
expect 'Entrada abandonada : ficheiros anteriores intactos' "the entry from the files abandoned"
for f in "$2"/EXEMPLO.*; do cmp -s "$f" "$work/DATA/$(basename "$f")" || fail "$(basename "$f") changed"; done
"$run" keys "$sock" Up Enter
expect '    Sim    ' "the exit question"
"$run" keys "$sock" Enter
expect '^status=0' "the end with status 0"
echo "ok"
