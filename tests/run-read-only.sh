#!/bin/sh
# run-read-only.sh FOLDER COMMAND...: runs the command with the folder mounted read-only in a
# mount namespace of its own where this user may mount (root); elsewhere it runs the command as
# it is, and the test checks that nothing under the folder changed.
folder=$1
shift
if unshare --mount sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1"' \
    sh "$folder" 2>/dev/null; then
    exec unshare --mount sh -c \
        'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" && shift && exec "$@"' \
        sh "$folder" "$@"
fi
echo "run-read-only.sh: cannot mount $folder read-only here; the test checks it is unchanged" >&2
exec "$@"
