# Sourced by the scripts that run the program on a virtual display: makes the fresh temporary
# folder "$work" (its name starts with the prefix given) and, when the script ends however it
# ends, ends the processes whose ids the script added to "pids" (the last started first) and
# removes the folder. stop_processes ends processes the same way at any point of the script.
#   source scripts/lib/scratch-folder.sh PREFIX
work=$(mktemp -d "/tmp/$1.XXXXXX")
pids=()
# Asks the processes to end, and stops those that have not within five seconds (a screen reader
# whose applications are gone may not end by itself).
stop_processes() { # pid...
    local pid alive
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
    done
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        alive=0
        for pid in "$@"; do
            kill -0 "$pid" 2>/dev/null && alive=1
        done
        ((alive)) || break
        sleep 0.5
    done
    for pid in "$@"; do
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
cleanup() {
    local reversed=()
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        reversed+=("${pids[i]}")
    done
    stop_processes "${reversed[@]}"
    rm -rf "$work"
}
trap cleanup EXIT
