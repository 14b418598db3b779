#!/usr/bin/env bash
# scripts/check-package.sh DEB...: checks the built packages the way a Debian machine takes them.
# Each: every file under /usr, no RUNPATH in any binary, no lintian error. talvoro: the commands,
# the component, desktop entry, icons, metainfo and manual pages present, the desktop entry and
# metainfo valid, no office library among its dependencies and the Calc backend recommended.
# talvoro-calc: the Calc backend's plugin, depending on the same version of talvoro.
set -euo pipefail
[ $# -ge 1 ] || {
    echo "uso: $0 talvoro_*.deb [talvoro-calc_*.deb]" >&2
    exit 2
}
fail() {
    echo "check-package: $*" >&2
    exit 1
}

require_files() { # contents folder, files...
    local contents=$1
    shift
    for file in "$@"; do
        [ -f "$contents/$file" ] || fail "missing /$file"
    done
}

check_talvoro() { # deb, contents folder
    local deb=$1 contents=$2
    local required=(
        usr/bin/talvoro
        usr/bin/talvoro-importar
        usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/talvoro/Respolt.so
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
    require_files "$contents" "${required[@]}"
    [ -n "$(ls -A "$contents/usr/share/talvoro/MisGuias")" ] || fail "no shipped guide"
    if find "$contents" -name 'talvoro-calc*' | grep -q .; then
        fail "the Calc backend belongs to talvoro-calc"
    fi
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    if grep -q -E 'libuno|libreoffice|uno-libs' <<<"$depends"; then
        fail "talvoro depends on an office library: $depends"
    fi
    local recommends
    recommends=$(dpkg-deb -f "$deb" Recommends)
    for wanted in talvoro-calc libreoffice-calc; do
        grep -q -E "(^|, )$wanted(\$|,| )" <<<"$recommends" || fail "talvoro does not recommend $wanted"
    done
    desktop-file-validate "$contents/usr/share/applications/talvoro.desktop"
    appstreamcli validate --no-net "$contents/usr/share/metainfo/org.talvoro.Talvoro.metainfo.xml"
}

check_calc() { # deb, contents folder
    local deb=$1 contents=$2
    require_files "$contents" \
        usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/talvoro/talvoro-calc.so \
        usr/share/doc/talvoro-calc/copyright
    local version
    version=$(dpkg-deb -f "$deb" Version)
    grep -q -F "talvoro (= $version)" <<<"$(dpkg-deb -f "$deb" Depends)" ||
        fail "talvoro-calc does not depend on talvoro $version"
}

for deb in "$@"; do
    contents=$(mktemp -d)
    trap 'rm -rf "$contents"' EXIT
    outside=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v -e '^\./$' -e '^\./usr/' || true)
    [ -z "$outside" ] || fail "files outside /usr: $outside"
    dpkg-deb -x "$deb" "$contents"
    while IFS= read -r -d '' file; do
        if readelf -d "$file" 2>/dev/null | grep -q -E '\((RUNPATH|RPATH)\)'; then
            fail "${file#"$contents"} carries a RUNPATH"
        fi
    done < <(find "$contents" -type f -print0)
    package=$(dpkg-deb -f "$deb" Package)
    case "$package" in
    talvoro) check_talvoro "$deb" "$contents" ;;
    talvoro-calc) check_calc "$deb" "$contents" ;;
    *) fail "unknown package $package" ;;
    esac
    lintian --fail-on error "$deb"
    rm -rf "$contents"
    trap - EXIT
    echo "check-package: $(basename "$deb") is sound ($(stat -c %s "$deb") bytes)"
done
