#!/usr/bin/env bash
# The layers of the tree, checked on every include of a header of ours:
# platform uses nothing of ours; the kit uses the platform; model/ and plot/
# use the kit and the platform; a program uses those and its own folder, never
# another program's. A test folder may use its layer's fixtures and those of
# the platform's and kit's tests, and above the kit those of the model's.
# Prints every include that crosses a layer the wrong way and fails if there
# is one.
set -u
top=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$top" || exit 2

allowed() {  # folder -> the top folders its includes may name
    case $1 in
    platform) echo platform ;;
    kit) echo platform kit ;;
    model) echo platform kit model ;;
    plot) echo platform kit plot ;;
    solver | editor | seismic | plotter | structplot | viewer | launcher) echo platform kit model plot "$1" ;;
    bench) echo platform kit model plot solver bench ;;
    tests) echo platform kit model plot tests ;;
    esac
}

bad=0
while IFS= read -r file; do
    dir=${file%%/*}
    layers=$(allowed "$dir")
    case $file in
    */tests/*) layers="$layers platform/tests kit/tests $dir/tests" ;;
    esac
    # Every program's tests read the model's table of structure files.
    [[ $file == */tests/* && " $layers " == *" model "* ]] && layers="$layers model/tests"
    # The viewer's tests solve the example with the solver's library.
    [[ $file == viewer/tests/* ]] && layers="$layers solver"
    # The solver's tests solve the benchmark's generated frames.
    [[ $file == solver/tests/* ]] && layers="$layers bench"
    while IFS= read -r name; do
        ok=0
        for l in $layers; do
            if [[ $l == */tests ]]; then
                [[ $name == "$l"/* ]] && ok=1
            elif [[ $name == "$l"/* && $name != "$l"/tests/* ]] || [[ $name == "$dir"/tests/* && $file == "$dir"/tests/* ]]; then
                ok=1
            fi
        done
        if [ $ok = 0 ]; then
            echo "$file: #include \"$name\" crosses a layer"
            bad=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||')
exit $bad
