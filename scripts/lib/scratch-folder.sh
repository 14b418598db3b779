# Sourced by the scripts that run the program on a virtual display: makes the fresh temporary
# folder "$work" (its name starts with the prefix given) and, when the script ends however it
# ends, ends the processes whose ids the script added to "pids" (the last started first) and
# removes the folder.
#   source scripts/lib/scratch-folder.sh PREFIX
work=$(mktemp -d "/tmp/$1.XXXXXX")
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
