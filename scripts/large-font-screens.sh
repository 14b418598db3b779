#!/usr/bin/env bash
# Screenshots of the program at an 18-point desktop font on a 1024x768 screen, to look at: the
# exam window, the same after Ctrl++, "Avance por sección", the monitor and the history of the
# first sample guide. The font comes the way a desktop gives it: the GTK platform theme reading
# gtk-font-name from the settings of a private configuration folder.
#   scripts/large-font-screens.sh PROGRAM_FOLDER OUTPUT_FOLDER   (for instance build/Talvoro)
# Runs on a copy of the program folder in a fresh temporary folder, under openbox.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -x "$1/Talvoro" ]; then
    echo "uso: $0 CARPETA_DEL_PROGRAMA CARPETA_DE_CAPTURAS" >&2
    exit 2
fi
program=$(cd "$1" && pwd)
mkdir -p "$2"
output=$(cd "$2" && pwd)

if [ -z "${TALVORO_SCREENS_DISPLAY:-}" ]; then
    exec env TALVORO_SCREENS_DISPLAY=1 xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$program" "$output"
fi

source "$(dirname "$0")/lib/scratch-folder.sh" talvoro-screens

cp -r "$program" "$work/program"
mkdir -p "$work/config/gtk-3.0" "$work/data"
printf '[Settings]\ngtk-font-name=DejaVu Sans 18\n' >"$work/config/gtk-3.0/settings.ini"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORMTHEME=gtk3

# Five finished attempts of the first sample guide, so the history has a chart and a table.
guide="$work/program/MisGuias/Ejemplo basico"
{
    printf 'Guía\tFecha y hora\tTiempo\tContestadas\tAciertos\tPreguntas\tPuntos obtenidos\t'
    printf 'Puntos posibles\tSección\tContestadas\tAciertos\tPuntos\tPreguntas por repasar\r\n'
    for day in 1 2 3 4 5; do
        printf 'Ejemplo basico\t2026-12-%02dT18:30:00\t00:2%d:00\t%d\t%d\t22\t%d\t22\t' \
            $((10 + day)) "$day" $((12 + 2 * day)) $((3 + 3 * day)) $((3 + 3 * day))
        printf 'Aritmética y álgebra\t%d\t%d\t%d\tCiencias naturales\t%d\t%d\t%d\t1,2,3\r\n' \
            $((6 + day)) $((2 + day)) $((2 + day)) $((6 + day)) $((1 + 2 * day)) $((1 + 2 * day))
    done
} | iconv -f UTF-8 -t WINDOWS-1252 >"$guide/historial.txt"

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
"$work/program/Talvoro" >"$work/program.log" 2>&1 &
pids+=($!)
sleep 5
shot() { import -window root "$output/$1.png"; }

xdotool key Return # "Iniciar nueva sesión"
sleep 3
xdotool key alt+h # "Historial"
sleep 3
shot historial
xdotool key Escape
sleep 1
xdotool key Return # "Continuar" on the first guide
sleep 6
shot examen
xdotool key ctrl+plus
sleep 2
shot examen-zoom
xdotool key ctrl+0 ctrl+r # back to the font's zoom, then "Avance por sección"
sleep 2
shot avance
xdotool key Escape
sleep 1
xdotool mousemove 733 701 click 1 # "Monitor", where the button row has it at this font
sleep 2
shot monitor
echo "capturas en $output"
