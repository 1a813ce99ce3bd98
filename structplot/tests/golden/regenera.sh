#!/usr/bin/env bash
# Writes the golden picture of the example again, on purpose only: the
# structure plotter on the shipped example, keys E, N and B, with the suite's
# font; the fourth picture it presents (the frame, then E, N and B drawn over
# it) becomes exemplo_enb.png. Check the new picture by eye before committing.
# Usage: regenera.sh PATH-TO-esbovin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
esbovin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/DATA" "$work/FONTES"
cp "$top/examples/DATA/EXEMPLO.dat" "$work/DATA/"
gzip -dc /usr/share/consolefonts/Lat15-VGA8.psf.gz >"$work/FONTES/LAT15-VGA8.PSF"
printf 'ENBF' >"$work/keys"
(cd "$work" && KORVAN_GRAPHICS=png KORVAN_KEYS=keys KORVAN_PNG=png "$esbovin" ttt EXEMPLO)
cp "$work/png/korvan-0004.png" "$here/exemplo_enb.png"
echo "written: $here/exemplo_enb.png"
