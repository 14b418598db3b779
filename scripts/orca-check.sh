#!/usr/bin/env bash
# Takes an evening of the first sample guide by keyboard with the Orca screen reader on, under a
# window manager on a virtual display, and checks what Orca said at each step: arriving at the
# first question (where it stands, its text, its options, the focused option), choosing with a
# letter key, marking it with Ctrl+M and moving on with Alt+Right; entering the grid (its current
# cell and state) and moving in it (the cell reached and its state); the help (F1), read line by
# line and by heading; saving on closing, resuming the next day ("Sesión reanudada"), finishing,
# and the attempt's review, in the letters the student saw, from the history.
#   scripts/orca-check.sh PROGRAM_FOLDER   (for instance build/Talvoro)
# Speech goes to a silent speech-dispatcher module; Orca's own log is what is checked. Everything
# runs in a fresh temporary folder: a copy of the program folder and its own settings. The check
# has its own display, session bus, accessibility bus, home and Orca, and ends only what it
# started: a screen reader the developer is using, or a check running beside it, is left alone.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1/Talvoro" ]; then
    echo "uso: $0 CARPETA_DEL_PROGRAMA" >&2
    exit 2
fi
program=$(cd "$1" && pwd)

if [ -z "${TALVORO_ORCA_DISPLAY:-}" ]; then
    exec env TALVORO_ORCA_DISPLAY=1 xvfb-run -a -s '-screen 0 1024x768x24' \
        dbus-run-session -- "$0" "$program"
fi

source "$(dirname "$0")/lib/scratch-folder.sh" talvoro-orca

cp -r "$program" "$work/Talvoro"
# Finishing writes the two text reports rather than starting the office, and the desktop's
# editor that would show them is a stand-in that opens nothing.
rm -f "$work/Talvoro/talvoro-calc.so"
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config \
    XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
CONF
echo 'GenericExecuteSynth "true"' >"$XDG_CONFIG_HOME/speech-dispatcher/modules/silent.conf"
# Orca's own words, whatever the desktop's language.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

log=$work/orca.txt
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
# Orca started as its command does, less the step that looks for other Orcas of the same user:
# that step refuses to start beside one, and with --replace ends them all, wherever they run.
# Started this way it is not named "orca" either, so another one's --replace passes it by. It
# runs on the interpreter Orca is installed for.
/usr/bin/python3 - "$log" >"$work/orca.out" 2>&1 <<'PY' &
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w")
from orca import orca
orca.getSettingsManager().activate()
sys.exit(orca.main())
PY
orca_pid=$!
pids+=($orca_pid)
sleep 4
start_program() {
    "$work/Talvoro/Talvoro" >>"$work/talvoro.out" 2>&1 &
    program_pid=$!
    pids+=($program_pid)
}
# Waits until the program has ended by itself.
await_end() {
    local tries=0
    while kill -0 "$program_pid" 2>/dev/null; do
        if ((++tries > 120)); then
            echo "orca-check: el programa no terminó" >&2
            exit 1
        fi
        sleep 0.5
    done
}
start_program

# Waits for a window whose caption is that text, then lets it settle.
await_window() { # caption
    local tries=0
    until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        if ((++tries > 120)); then
            echo "orca-check: no apareció la ventana «$1»" >&2
            exit 1
        fi
        sleep 0.5
    done
    sleep 2
}
key() { # keys, seconds to wait for what follows
    xdotool key "$1"
    sleep "$2"
}

await_window '^Ingreso al simulador$'
key Return 0
await_window '^Iniciar nueva sesión$'
key Return 0
await_window 'Guía interactiva'
sleep 4 # both pages load and the first question arrives
key b 2
key ctrl+m 2
key alt+Right 4
# Into the grid, past the question's page, and one cell back: the first question, answered.
key shift+Tab 2
key shift+Tab 2
key Left 2
key F1 0
await_window '^Ayuda$'
key Down 2
key h 2
key Escape 2
# Closing saves the session: the close question, "Guardar la sesión", the empty list's notice,
# then a name.
key alt+F4 0
await_window '^Cerrar el examen$'
key Tab 1
key Tab 1
key Return 0
await_window '^Talvoro$'
key Return 0
await_window '^Salvar la sesión$'
xdotool type tarde
key Return 0
await_end

# The next day: the session resumes, and Ctrl+S finishes it.
start_program
await_window '^Ingreso al simulador$'
key Tab 1
key Return 0
await_window '^Cargar sesión salvada$'
key Return 0
await_window 'Guía interactiva'
sleep 4
key ctrl+s 0
await_window '^Talvoro$'
key Return 0
await_end

# The attempt's review from the history, showing only the marked question.
start_program
await_window '^Ingreso al simulador$'
key Return 0
await_window '^Iniciar nueva sesión$'
key alt+h 0
await_window '^Historial de '
key Tab 1
key Return 0
await_window '^Revisar intento'
sleep 3
key Tab 2
key Right 2
key shift+Tab 2
for _ in 1 2 3; do
    key Down 3
done
# Orca writes its log through a buffer that it does not empty on leaving: a few more keys
# push the last words out.
for _ in 1 2 3 4; do
    key shift 1
done

stop_processes "$orca_pid"

python3 - "$log" <<'PY'
import re, sys

# An utterance may span lines: a message of several lines is said whole.
spoken = re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'established", open(sys.argv[1], errors="replace").read(),
                    re.S)
print("\n".join("  " + s for s in spoken if s.strip()))

at = 0
def expect(what, test):
    """Finds the next utterance after the last one found that passes the test."""
    global at
    for i in range(at, len(spoken)):
        if test(spoken[i]):
            at = i + 1
            return spoken[i]
    sys.exit("orca-check: no se oyó %s" % what)

expect("la primera pregunta, dónde está y sus opciones",
       lambda s: s.startswith("Pregunta 1 de 22") and "Opciones: A) " in s)
expect("la opción enfocada", lambda s: re.match(r"A\) ", s))
expect("su estado", lambda s: s == "not selected radio button")
expect("la opción elegida con la letra", lambda s: re.match(r"B\) ", s))
expect("la opción elegida, seleccionada", lambda s: s == "selected radio button")
expect("la marca", lambda s: s == "marcada.")
expect("la pregunta siguiente", lambda s: s.startswith("Pregunta 2 de 22") and "Opciones: A) " in s)
expect("su primera opción", lambda s: re.match(r"A\) ", s))
expect("la casilla actual al entrar en la tabla",
       lambda s: re.fullmatch(r"Pregunta \d+, no contestada, seleccionada\.", s))
expect("la casilla alcanzada con su estado", lambda s: re.fullmatch(r"Pregunta \d+, contestada, B, marcada\.", s))
expect("la ayuda como texto", lambda s: s == "Texto de la ayuda read only text.")
expect("su primera línea", lambda s: s.strip() == "Ayuda de Talvoro")
expect("la línea siguiente", lambda s: s.startswith("Talvoro es un simulador"))
expect("el título siguiente", lambda s: s == "notification Título de nivel 2: Contenido.")
expect("la pregunta de cerrar", lambda s: s == "alert Cerrar el examen.")
expect("la sesión reanudada", lambda s: s.startswith("Sesión reanudada en la pregunta 2. Pregunta 2 de 22"))
expect("el resultado al terminar", lambda s: s.startswith("Los siguientes archivos") and "% de aciertos" in s)
expect("la revisión del intento", lambda s: s.startswith("Revisar intento: Ejemplo basico"))
expect("la tabla de la revisión, en su casilla actual", lambda s: re.fullmatch(r"Pregunta 1, [^.]+\.", s))
expect("la casilla siguiente de la revisión, sola",
       lambda s: re.fullmatch(r"Pregunta 2, [^.]+\.", s))
marked = expect("la pregunta marcada con la letra que se vio",
                lambda s: "Pregunta 1 de 1" in s and re.search(r"Su respuesta: B\b", s))
if marked.count("Su respuesta") != 1:
    sys.exit("orca-check: la respuesta se dijo más de una vez: " + marked)
print("orca-check: correcto")
PY
