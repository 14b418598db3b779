# The command talvoro-importar, built into the program folder beside the program, runs the
# question-bank importer's core (declared with the other subsystems), as the program's menu does.
add_executable(talvoro-importar ${CMAKE_SOURCE_DIR}/app/ImporterMain.cpp)
# The shell's core knows the program's folders: the guides go where the program lists them.
target_link_libraries(talvoro-importar PRIVATE talvoro_importer talvoro_shell)
set_target_properties(talvoro-importar PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALVORO_PROGRAM_DIR})
target_compile_definitions(talvoro-importar PRIVATE TALVORO_VERSION="${PROJECT_VERSION}")
