# One static library per subsystem part: the folder's core (its own sources) and its ui/
# sub-folder. A library's headers are reachable as "<folder>/<file>.h" only through an include
# root of its own in the build folder, and a library sees the roots of the libraries it links
# and no others, so including a header of a folder above does not compile.

set(TALVORO_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)

# The include root of a folder's core: a link to each of its headers, so that neither the
# folder's ui/ nor any other folder is reachable through it.
function(talvoro_core_include_root folder out)
    set(root ${TALVORO_INCLUDE_ROOTS}/${folder})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB stale LIST_DIRECTORIES false ${root}/${folder}/*)
    if(stale)
        file(REMOVE ${stale})
    endif()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${folder}
         ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header}
             SYMBOLIC)
    endforeach()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# The include root of a folder's ui/ (or of any folder taken whole): a link to the folder.
function(talvoro_folder_include_root folder out)
    string(REPLACE "/" "-" name ${folder})
    set(root ${TALVORO_INCLUDE_ROOTS}/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# talvoro_library(<name> FOLDER <folder> [UI] [LINKS <libraries>...] [PRIVATE_LINKS ...])
# Builds <folder>/*.cpp (or <folder>/ui/*.cpp with UI) into the static library <name>.
function(talvoro_library name)
    cmake_parse_arguments(arg "UI" "FOLDER" "LINKS;PRIVATE_LINKS" ${ARGN})
    if(arg_UI)
        set(dir ${arg_FOLDER}/ui)
        talvoro_folder_include_root(${dir} root)
    else()
        set(dir ${arg_FOLDER})
        talvoro_core_include_root(${dir} root)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
         ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
endfunction()

# talvoro_check_unseen(<library> <folder>...): the build fails when <library> can include a
# header of any of the folders, so a link that would let a subsystem see one beside it or above
# it does not go unnoticed.
function(talvoro_check_unseen library)
    set(text "// Written by the build: compiles only while ${library} sees none of these.\n")
    foreach(folder ${ARGN})
        file(GLOB headers RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
        list(GET headers 0 header)
        string(APPEND text "#if __has_include(\"${header}\")\n"
                           "#error \"${library} sees ${folder}/\"\n#endif\n")
    endforeach()
    set(source ${CMAKE_BINARY_DIR}/unseen/${library}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "${text}")
    add_library(${library}_unseen OBJECT ${source})
    set_target_properties(${library}_unseen PROPERTIES AUTOMOC OFF)
    target_link_libraries(${library}_unseen PRIVATE ${library})
endfunction()
