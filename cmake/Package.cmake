# The Debian package, made by `cpack` in the build folder from what `cmake --install` lays out
# under /usr. Its dependencies come from the libraries the commands link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvoro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Talvoro maintainers <maintainers@users.noreply.c-seed-e630e76d.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Spanish texts for the standard dialogs; the libraries do not pull them in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# Calc receives the results (without it they go to text reports); xdg-open opens those reports.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk | fonts-droid-fallback")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "simulador del examen de admisión con guías de preguntas
Talvoro presenta las preguntas de opción múltiple de una guía de examen una a
una, en un orden nuevo en cada sesión, con un monitor del tiempo y de los
aciertos. La sesión se guarda y se retoma después; al terminar entrega un
resumen y un informe detallado en LibreOffice Calc o en archivos de texto.
Cada estudiante guarda su trabajo y sus guías en ~/.local/share/Talvoro/.")
include(CPack)
