# Assembles the program folder beside the executable: the help file and the sample guides,
# copied rather than linked, because the program writes pages, answers, sessions and reports
# into its guide folders. `cmake --install` lays out the same folder under its prefix, plus the
# desktop entry and the icon under share/.
set(TALVORO_CONTENT ${CMAKE_SOURCE_DIR}/content)

file(GLOB_RECURSE TALVORO_PROGRAM_FILES CONFIGURE_DEPENDS RELATIVE ${TALVORO_CONTENT}
     ${TALVORO_CONTENT}/MisGuias/* ${TALVORO_CONTENT}/ayuda/*)

set(TALVORO_PROGRAM_COPIES)
foreach(file ${TALVORO_PROGRAM_FILES})
    get_filename_component(folder ${TALVORO_PROGRAM_DIR}/${file} DIRECTORY)
    add_custom_command(
        OUTPUT ${TALVORO_PROGRAM_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${TALVORO_CONTENT}/${file} ${TALVORO_PROGRAM_DIR}/${file}
        DEPENDS ${TALVORO_CONTENT}/${file}
        VERBATIM)
    list(APPEND TALVORO_PROGRAM_COPIES ${TALVORO_PROGRAM_DIR}/${file})
endforeach()

add_custom_target(TalvoroProgramFolder ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVORO_PROGRAM_DIR}/ayuda
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVORO_PROGRAM_DIR}/MisGuias
    DEPENDS ${TALVORO_PROGRAM_COPIES}
    COMMENT "Assembling the program folder ${TALVORO_PROGRAM_DIR}"
    VERBATIM)
add_dependencies(Talvoro TalvoroProgramFolder)
# The Calc backend's plugin belongs to the program folder too.
if(TARGET talvoro-calc)
    add_dependencies(Talvoro talvoro-calc)
endif()

install(TARGETS Talvoro DESTINATION .)
install(DIRECTORY ${TALVORO_CONTENT}/ayuda ${TALVORO_CONTENT}/MisGuias DESTINATION .)
install(FILES ${TALVORO_CONTENT}/recursos/talvoro.png
        DESTINATION share/icons/hicolor/256x256/apps)
# The desktop entry starts the installed executable by its full path, known only at install time.
install(CODE "set(TALVORO_DESKTOP_SOURCE \"${TALVORO_CONTENT}/talvoro.desktop\")
set(TALVORO_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/talvoro.desktop\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)
