# What the platform adapters in talvoro_ui need beyond Qt: libgcab to unpack the component's
# cabinet, and the cabinet's digest header generated before they compile.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GCAB REQUIRED IMPORTED_TARGET libgcab-1.0)
target_link_libraries(talvoro_ui PRIVATE PkgConfig::GCAB)
add_dependencies(talvoro_ui RespoltCabinet)
