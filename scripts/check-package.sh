#!/usr/bin/env bash
# scripts/check-package.sh DEB: checks a built talvoro package the way a Debian machine takes it:
# every file under /usr, the command, desktop entry, icons, metainfo and manual page present, no
# RUNPATH in any binary, the desktop entry and metainfo valid, and no lintian error.
set -euo pipefail
deb=$1
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
fail() {
    echo "check-package: $*" >&2
    exit 1
}

outside=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg-deb -x "$deb" "$contents"
required=(
    usr/bin/talvoro
    usr/bin/talvoro-importar
    usr/share/applications/talvoro.desktop
    usr/share/icons/hicolor/scalable/apps/talvoro.svg
    usr/share/metainfo/org.talvoro.Talvoro.metainfo.xml
    usr/share/man/man1/talvoro.1.gz
    usr/share/man/man1/talvoro-importar.1.gz
    usr/share/doc/talvoro/copyright
    usr/share/talvoro/Respolt.cab
    usr/share/talvoro/ayuda/VODODUZIZAVEVURAD.hlp
)
for size in 16 22 24 32 48 64 128 256; do
    required+=("usr/share/icons/hicolor/${size}x${size}/apps/talvoro.png")
done
for file in "${required[@]}"; do
    [ -f "$contents/$file" ] || fail "missing /$file"
done
[ -n "$(ls -A "$contents/usr/share/talvoro/MisGuias")" ] || fail "no shipped guide"

while IFS= read -r -d '' file; do
    if readelf -d "$file" 2>/dev/null | grep -q -E '\((RUNPATH|RPATH)\)'; then
        fail "${file#"$contents"} carries a RUNPATH"
    fi
done < <(find "$contents" -type f -print0)

desktop-file-validate "$contents/usr/share/applications/talvoro.desktop"
appstreamcli validate --no-net "$contents/usr/share/metainfo/org.talvoro.Talvoro.metainfo.xml"
lintian --fail-on error "$deb"
echo "check-package: $(basename "$deb") is sound ($(stat -c %s "$deb") bytes)"
