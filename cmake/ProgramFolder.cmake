# Assembles the program folder beside the executable: the help file and the sample guides,
# copied rather than linked, because the program writes pages, answers, sessions and reports
# into its guide folders.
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
