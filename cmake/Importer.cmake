# The question-bank importer: its core (Qt Core only) sits above the exam model, since it writes
# the guide format the loader reads, and the command talvoro-importar is built into the program
# folder beside the program. The program's menu runs the same core. Markdown in banks is turned
# into HTML by md4c, whose parser Qt's own text module already loads.
find_package(md4c CONFIG REQUIRED)
talvoro_library(talvoro_importer FOLDER importer LINKS talvoro_exam PRIVATE_LINKS md4c::md4c-html)

add_executable(talvoro-importar ${CMAKE_SOURCE_DIR}/app/ImporterMain.cpp)
# The shell's core knows the program's folders: the guides go where the program lists them.
target_link_libraries(talvoro-importar PRIVATE talvoro_importer talvoro_shell)
set_target_properties(talvoro-importar PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALVORO_PROGRAM_DIR})
target_compile_definitions(talvoro-importar PRIVATE TALVORO_VERSION="${PROJECT_VERSION}")

# The start window's menu runs the import through the shell's core.
target_link_libraries(talvoro_shell PUBLIC talvoro_importer)
