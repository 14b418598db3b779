# Assembles the program folder beside the executable: help and the sample guides, copied.
add_custom_command(TARGET Talvoro POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVORO_PROGRAM_DIR}/ayuda
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVORO_PROGRAM_DIR}/MisGuias
    VERBATIM)
