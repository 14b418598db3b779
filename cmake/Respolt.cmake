# The answer-writer component: a shared library that exports only its four entry points, and
# its cabinet Respolt.cab in the program folder, from which the HTML view installs it.
set(RESPOLT_CLASS_ID "{239A6565-49B5-47A4-B70D-4ADD73E1FCA2}")
set(RESPOLT_FILE_VERSION "0.1.0.9")

# The one source of the class identifier and the file version for the component, the pages that
# name it and the tests: a generated header.
set(RESPOLT_IDENTITY_DIR ${TALVORO_INCLUDE_ROOTS}/respolt-identity)
string(REGEX REPLACE "[{}]" "" RESPOLT_CLASS_ID_DIGITS ${RESPOLT_CLASS_ID})
file(CONFIGURE OUTPUT ${RESPOLT_IDENTITY_DIR}/RespoltIdentity.h CONTENT [[
#pragma once

// Written by the build: the component's class identifier and file version.
inline constexpr char kRespoltClassId[] = "@RESPOLT_CLASS_ID@";
// The identifier as an object tag's "CLSID:" names it, without braces.
inline constexpr char kRespoltClassIdDigits[] = "@RESPOLT_CLASS_ID_DIGITS@";
inline constexpr char kRespoltFileVersion[] = "@RESPOLT_FILE_VERSION@";
]] @ONLY)
add_library(respolt_identity INTERFACE)
target_include_directories(respolt_identity INTERFACE ${RESPOLT_IDENTITY_DIR})

file(GLOB RESPOLT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/answer_writer/*.cpp
                                            ${CMAKE_SOURCE_DIR}/answer_writer/*.h)
add_library(Respolt SHARED ${RESPOLT_SOURCES})
set_target_properties(Respolt PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
                                         PREFIX "" OUTPUT_NAME Respolt AUTOMOC OFF)
# The component is no part of the program: it sees its own headers and the platform's plain C++
# ones (the component ABI, the code page table), and links no Qt.
talvoro_core_include_root(answer_writer RESPOLT_INCLUDE_ROOT)
target_include_directories(Respolt PRIVATE ${RESPOLT_INCLUDE_ROOT} ${TALVORO_INCLUDE_ROOTS}/platform)
target_link_libraries(Respolt PRIVATE respolt_identity ${CMAKE_DL_LIBS})
target_link_options(Respolt PRIVATE -Wl,--no-undefined
                    -Wl,--version-script=${CMAKE_SOURCE_DIR}/answer_writer/Respolt.map)
set_property(TARGET Respolt APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/answer_writer/Respolt.map)

if(NOT TALVORO_CORE_ONLY)
    find_program(GCAB_TOOL gcab REQUIRED)

    # The installation file inside the cabinet names the library, its class and its version.
    set(RESPOLT_LIBRARY_NAME Respolt${CMAKE_SHARED_LIBRARY_SUFFIX})
    string(REPLACE "." "," RESPOLT_FILE_VERSION_COMMAS ${RESPOLT_FILE_VERSION})
    set(RESPOLT_INF ${CMAKE_BINARY_DIR}/cabinet/Respolt.inf)
    configure_file(${CMAKE_SOURCE_DIR}/answer_writer/Respolt.inf.in ${RESPOLT_INF} @ONLY
                   NEWLINE_STYLE CRLF)

    # The cabinet, and a header with its SHA-256 so the program installs no other cabinet.
    set(RESPOLT_CAB ${TALVORO_PROGRAM_DIR}/Respolt.cab)
    set(RESPOLT_DIGEST_HEADER ${CMAKE_BINARY_DIR}/generated/RespoltCabinetDigest.h)
    add_custom_command(
        OUTPUT ${RESPOLT_CAB} ${RESPOLT_DIGEST_HEADER}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVORO_PROGRAM_DIR}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${RESPOLT_CAB}
        COMMAND ${GCAB_TOOL} --create --zip --nopath ${RESPOLT_CAB} $<TARGET_FILE:Respolt>
                ${RESPOLT_INF}
        COMMAND ${CMAKE_COMMAND} -DCABINET=${RESPOLT_CAB} -DHEADER=${RESPOLT_DIGEST_HEADER}
                -P ${CMAKE_SOURCE_DIR}/cmake/RespoltDigest.cmake
        DEPENDS Respolt ${RESPOLT_INF} ${CMAKE_SOURCE_DIR}/cmake/RespoltDigest.cmake
        COMMENT "Packing Respolt.cab"
        VERBATIM)
    add_custom_target(RespoltCabinet ALL DEPENDS ${RESPOLT_CAB} ${RESPOLT_DIGEST_HEADER})
endif()
