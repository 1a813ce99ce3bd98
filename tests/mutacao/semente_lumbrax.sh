#!/usr/bin/env bash
# The diagram plotter's seed: the shipped example solved by the built solver
# (its drawing description and loads file in OUT/semente) and the graphics
# font in OUT/FONTES.
# Usage: semente_lumbrax.sh PATH-TO-vesnado EXAMPLES-DIR OUT
set -eu
vesnado=$1 exemplos=$2 out=$3
rm -rf "$out"
mkdir -p "$out/DATA" "$out/FONTES" "$out/semente"
cp "$exemplos/EXEMPLO.dat" "$exemplos/EXEMPLO.SOL" "$out/DATA/"
printf 'EXEMPLO{Enter}{Esc}{Esc}' > "$out/teclas"
(cd "$out" && env -u KORVAN_TERMINAL -u KORVAN_CLOCK -u KORVAN_SCREEN KORVAN_KEYS=teclas "$vesnado" > /dev/null 2>&1)
cp "$out/DATA/EXEMPLO.DES" "$out/DATA/EXEMPLO.SOL" "$out/semente/"
gzip -dc /usr/share/consolefonts/Lat15-VGA8.psf.gz > "$out/FONTES/LAT15-VGA8.PSF"
