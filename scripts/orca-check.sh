#!/usr/bin/env bash
# Takes one question of the first sample guide by keyboard with the Orca screen reader on, under
# a window manager on a virtual display, and checks what Orca said at each step: arriving at the
# question (its text, its options, the focused option), choosing with a letter key, marking it
# with Ctrl+M and moving on with Alt+Right; then the help (F1), read line by line and by heading.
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
"$work/Talvoro/Talvoro" >"$work/talvoro.out" 2>&1 &
pids+=($!)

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
key F1 0
await_window '^Ayuda$'
key Down 2
key h 2
key Escape 2
# Orca writes its log through a buffer that it does not empty on leaving: a few more keys
# push the last words out.
for _ in 1 2 3 4; do
    key shift 1
done

kill "$orca_pid"
wait "$orca_pid" 2>/dev/null || true

python3 - "$log" <<'PY'
import re, sys

spoken = [m.group(1) for m in
          (re.search(r"SPEECH OUTPUT: '(.*?)' ?\{'established", line) for line in open(sys.argv[1], errors="replace"))
          if m]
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

first = expect("la primera pregunta con sus opciones", lambda s: "Opciones: A) " in s)
expect("la opción enfocada", lambda s: re.match(r"A\) ", s))
expect("su estado", lambda s: s == "not selected radio button")
expect("la opción elegida con la letra", lambda s: re.match(r"B\) ", s))
expect("la opción elegida, seleccionada", lambda s: s == "selected radio button")
expect("la marca", lambda s: s == "marcada.")
expect("la pregunta siguiente", lambda s: "Opciones: A) " in s and s != first)
expect("su primera opción", lambda s: re.match(r"A\) ", s))
expect("la ayuda como texto", lambda s: s == "Texto de la ayuda read only text.")
expect("su primera línea", lambda s: s.strip() == "Ayuda de Talvoro")
expect("la línea siguiente", lambda s: s.startswith("Talvoro es un simulador"))
expect("el título siguiente", lambda s: s == "notification Título de nivel 2: Contenido.")
print("orca-check: correcto")
PY
