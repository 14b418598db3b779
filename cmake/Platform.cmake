# What the platform adapters need beyond Qt: libgcab to unpack the component's cabinet, and the
# cabinet's digest header generated before they compile.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GCAB REQUIRED IMPORTED_TARGET libgcab-1.0)
target_link_libraries(talvoro_platform_ui PRIVATE PkgConfig::GCAB)
target_include_directories(talvoro_platform_ui PRIVATE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(talvoro_platform_ui RespoltCabinet)
