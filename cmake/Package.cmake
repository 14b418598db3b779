# The Debian packages, made by `cpack` in the build folder from what `cmake --install` lays out
# under /usr: `talvoro`, the program, which depends on no office library and finishes with the
# text reports, and `talvoro-calc`, the Calc backend's plugin, which `talvoro` recommends
# together with Calc itself. Their dependencies come from the libraries they link
# (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvoro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Talvoro maintainers <maintainers@users.noreply.c-seed-e630e76d.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE talvoro)

set(CPACK_DEBIAN_TALVORO_PACKAGE_NAME talvoro)
# Qt's own Spanish texts for the standard dialogs; the libraries do not pull them in.
set(CPACK_DEBIAN_TALVORO_PACKAGE_DEPENDS qt6-translations-l10n)
# Calc and its backend receive the results (without them they go to text reports); xdg-open
# opens those reports.
set(CPACK_DEBIAN_TALVORO_PACKAGE_RECOMMENDS "talvoro-calc, libreoffice-calc, xdg-utils")
set(CPACK_DEBIAN_TALVORO_PACKAGE_SUGGESTS "fonts-noto-cjk | fonts-droid-fallback")
set(CPACK_DEBIAN_TALVORO_DESCRIPTION "simulador del examen de admisión con guías de preguntas
Talvoro presenta las preguntas de opción múltiple de una guía de examen una a
una, en un orden nuevo en cada sesión, con un monitor del tiempo y de los
aciertos. La sesión se guarda y se retoma después; al terminar entrega un
resumen y un informe detallado en archivos de texto o, con talvoro-calc, en
LibreOffice Calc. Cada estudiante guarda su trabajo y sus guías en
~/.local/share/Talvoro/.")
set(CPACK_COMPONENTS_ALL talvoro)

if(TARGET talvoro-calc)
    list(APPEND CPACK_COMPONENTS_ALL calc)
    set(CPACK_DEBIAN_CALC_PACKAGE_NAME talvoro-calc)
    # The plugin is the program's own and drives Calc; before this package existed it came
    # inside talvoro.
    set(CPACK_DEBIAN_CALC_PACKAGE_DEPENDS "talvoro (= ${PROJECT_VERSION}), libreoffice-calc")
    set(CPACK_DEBIAN_CALC_PACKAGE_BREAKS "talvoro (<< 1.0.1)")
    set(CPACK_DEBIAN_CALC_PACKAGE_REPLACES "talvoro (<< 1.0.1)")
    set(CPACK_DEBIAN_CALC_DESCRIPTION "resultados de Talvoro en LibreOffice Calc
Al terminar un examen, Talvoro abre con este complemento un libro nuevo de
LibreOffice Calc con las hojas Resumen y Detalle de los resultados, en lugar
de los informes en archivos de texto.")
endif()
include(CPack)
