# `cmake --install` lays the program out the GNUInstallDirs way: commands in bin/, the read-only
# files the program ships in share/talvoro/ (found from the executable as ../share/talvoro), and
# what the desktop reads: the menu entry, the icons, the AppStream metainfo and the manual page.
include(GNUInstallDirs)
# Everything belongs to the program's package unless it says otherwise (cmake/Package.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME talvoro)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
    message(FATAL_ERROR "The installed program finds its files in ../share/talvoro beside bin/: "
                        "keep CMAKE_INSTALL_BINDIR=bin and CMAKE_INSTALL_DATADIR=share")
endif()
set(TALVORO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/talvoro)

# Installs an executable target as the command <name> in bin/. Every command the package
# carries is installed here, the program first.
function(talvoro_install_command target name)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set(bin "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
    install(CODE "file(RENAME \"${bin}/$<TARGET_FILE_NAME:${target}>\" \"${bin}/${name}\")")
endfunction()
talvoro_install_command(Talvoro talvoro)
talvoro_install_command(talvoro-importar talvoro-importar)
# The Calc backend's plugin, in the program's own folder of the multiarch library folder; the
# program looks for it there relative to bin/.
set(TALVORO_PLUGIN_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/talvoro)
target_compile_definitions(talvoro_results_ui PRIVATE
                           TALVORO_INSTALLED_PLUGIN_FOLDER="../${TALVORO_PLUGIN_INSTALL_DIR}")
if(TARGET talvoro-calc)
    install(TARGETS talvoro-calc LIBRARY DESTINATION ${TALVORO_PLUGIN_INSTALL_DIR}
            COMPONENT calc)
endif()
# The answer-writer component beside it, the same library its cabinet carries: the program
# registers this read-only copy rather than unpacking the cabinet into the student's folder,
# which may not allow running programs. It is found from the folder of the shipped files.
install(TARGETS Respolt LIBRARY DESTINATION ${TALVORO_PLUGIN_INSTALL_DIR})
file(RELATIVE_PATH TALVORO_COMPONENT_FROM_DATA /${TALVORO_INSTALL_DATADIR}
     /${TALVORO_PLUGIN_INSTALL_DIR})
target_compile_definitions(talvoro_platform_ui PRIVATE
    TALVORO_SHIPPED_COMPONENT="${TALVORO_COMPONENT_FROM_DATA}/$<TARGET_FILE_NAME:Respolt>")

install(DIRECTORY ${TALVORO_CONTENT}/ayuda ${TALVORO_CONTENT}/MisGuias
        DESTINATION ${TALVORO_INSTALL_DATADIR})
install(FILES ${RESPOLT_CAB} DESTINATION ${TALVORO_INSTALL_DATADIR})

foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${TALVORO_CONTENT}/icons/talvoro-${size}.png RENAME talvoro.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${TALVORO_CONTENT}/icons/talvoro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TALVORO_CONTENT}/org.talvoro.Talvoro.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry starts the installed command by its full path, known only at install time.
install(CODE "set(TALVORO_DESKTOP_SOURCE \"${TALVORO_CONTENT}/talvoro.desktop\")
set(TALVORO_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/talvoro.desktop\")
set(TALVORO_DESKTOP_EXEC \"${CMAKE_INSTALL_BINDIR}/talvoro\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)

# Manual page and changelog, compressed as Debian expects (no name, no time stamp).
find_program(GZIP_TOOL gzip REQUIRED)
function(talvoro_gzipped source copy)
    add_custom_command(
        OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${GZIP_TOOL} -9nf ${copy}
        DEPENDS ${source}
        VERBATIM)
endfunction()
set(TALVORO_DOC_STAGING ${CMAKE_BINARY_DIR}/doc)
talvoro_gzipped(${TALVORO_CONTENT}/talvoro.1 ${TALVORO_DOC_STAGING}/talvoro.1)
talvoro_gzipped(${TALVORO_CONTENT}/talvoro-importar.1 ${TALVORO_DOC_STAGING}/talvoro-importar.1)
talvoro_gzipped(${TALVORO_CONTENT}/debian/changelog ${TALVORO_DOC_STAGING}/changelog)
add_custom_target(TalvoroDocs ALL DEPENDS ${TALVORO_DOC_STAGING}/talvoro.1.gz
                                          ${TALVORO_DOC_STAGING}/talvoro-importar.1.gz
                                          ${TALVORO_DOC_STAGING}/changelog.gz)
install(FILES ${TALVORO_DOC_STAGING}/talvoro.1.gz ${TALVORO_DOC_STAGING}/talvoro-importar.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TALVORO_CONTENT}/debian/copyright ${TALVORO_DOC_STAGING}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvoro)
if(TARGET talvoro-calc)
    install(FILES ${TALVORO_CONTENT}/debian/copyright ${TALVORO_DOC_STAGING}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvoro-calc COMPONENT calc)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
