# The spreadsheet backend talks to LibreOffice Calc over UNO. It is a plugin the program loads
# when it exports the results (results/ui/SpreadsheetBackend.h), built only when the LibreOffice
# SDK is installed; its C++ headers are generated from the office's type libraries with
# cppumaker into the build folder. Without the plugin, or without the office at run time, the
# export writes the text reports.
set(LIBREOFFICE_PROGRAM_DIR /usr/lib/libreoffice/program CACHE PATH "LibreOffice program folder")
set(LIBREOFFICE_SDK_DIR /usr/lib/libreoffice/sdk CACHE PATH "LibreOffice SDK folder")

find_program(CPPUMAKER cppumaker HINTS ${LIBREOFFICE_SDK_DIR}/bin NO_DEFAULT_PATH)
set(UNO_TYPE_LIBRARIES ${LIBREOFFICE_PROGRAM_DIR}/types.rdb ${LIBREOFFICE_PROGRAM_DIR}/types/offapi.rdb)
if(NOT CPPUMAKER OR NOT EXISTS ${LIBREOFFICE_SDK_DIR}/include/cppuhelper/bootstrap.hxx)
    message(STATUS "LibreOffice SDK not found (Debian package libreoffice-dev): building without "
                   "the Calc backend, so finishing writes the text reports")
    return()
endif()

# The UNO types the backend uses; cppumaker adds the types they depend on.
set(UNO_TYPES
    com.sun.star.uno.DeploymentException
    com.sun.star.uno.XComponentContext
    com.sun.star.bridge.UnoUrlResolver
    com.sun.star.connection.NoConnectException
    com.sun.star.frame.Desktop
    com.sun.star.frame.XDesktop
    com.sun.star.frame.XComponentLoader
    com.sun.star.frame.XModel
    com.sun.star.frame.XController
    com.sun.star.frame.XFrame
    com.sun.star.awt.XWindow
    com.sun.star.awt.FontWeight
    com.sun.star.beans.XPropertySet
    com.sun.star.beans.PropertyValue
    com.sun.star.container.XIndexAccess
    com.sun.star.container.XNamed
    com.sun.star.sheet.XSpreadsheetDocument
    com.sun.star.sheet.XSpreadsheets
    com.sun.star.sheet.XSpreadsheet
    com.sun.star.sheet.XCellRangeData
    com.sun.star.table.CellRangeAddress
    com.sun.star.table.XCell
    com.sun.star.table.XColumnRowRange
    com.sun.star.table.XTableColumns
    com.sun.star.text.XText
    # Read back by the tests.
    com.sun.star.sheet.XUsedAreaCursor
    com.sun.star.sheet.XSheetCellCursor
    com.sun.star.sheet.XCellRangeAddressable
    com.sun.star.table.CellContentType
    com.sun.star.util.XCloseable)

set(UNO_HEADER_DIR ${CMAKE_BINARY_DIR}/uno-headers)
set(UNO_HEADER_STAMP ${UNO_HEADER_DIR}/generated.stamp)
set(UNO_TYPE_ARGS)
foreach(type ${UNO_TYPES})
    list(APPEND UNO_TYPE_ARGS -T${type})
endforeach()
add_custom_command(
    OUTPUT ${UNO_HEADER_STAMP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${UNO_HEADER_DIR}
    COMMAND ${CPPUMAKER} -Gc -O${UNO_HEADER_DIR} ${UNO_TYPE_ARGS} ${UNO_TYPE_LIBRARIES}
    COMMAND ${CMAKE_COMMAND} -E touch ${UNO_HEADER_STAMP}
    DEPENDS ${UNO_TYPE_LIBRARIES}
    COMMENT "Generating the UNO headers"
    VERBATIM)
add_custom_target(uno_headers DEPENDS ${UNO_HEADER_STAMP})

add_library(talvoro_uno INTERFACE)
add_dependencies(talvoro_uno uno_headers)
target_include_directories(talvoro_uno SYSTEM INTERFACE ${UNO_HEADER_DIR}
                                                        ${LIBREOFFICE_SDK_DIR}/include)
target_compile_definitions(talvoro_uno INTERFACE LINUX UNX CPPU_ENV=gcc3)
target_link_directories(talvoro_uno INTERFACE ${LIBREOFFICE_SDK_DIR}/lib)
target_link_libraries(talvoro_uno INTERFACE uno_cppuhelpergcc3 uno_cppu uno_salhelpergcc3 uno_sal)

# The backend, and the plugin that carries it beside the program.
talvoro_core_include_root(results/ui/calc CALC_INCLUDE_ROOT)
add_library(talvoro_calc STATIC ${CMAKE_SOURCE_DIR}/results/ui/calc/CalcSpreadsheet.cpp)
target_include_directories(talvoro_calc PUBLIC ${CALC_INCLUDE_ROOT})
target_link_libraries(talvoro_calc PUBLIC talvoro_results talvoro_uno)
add_library(talvoro-calc MODULE ${CMAKE_SOURCE_DIR}/results/ui/calc/CalcPlugin.cpp)
target_link_libraries(talvoro-calc PRIVATE talvoro_calc)
set_target_properties(talvoro-calc PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                                              LIBRARY_OUTPUT_DIRECTORY ${TALVORO_PROGRAM_DIR})
target_link_options(talvoro-calc PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
