# The answer-writer component: a shared library that exports only its four entry points.
file(GLOB RESPOLT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/answer_writer/*.cpp)
add_library(Respolt SHARED ${RESPOLT_SOURCES})
set_target_properties(Respolt PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
                                         PREFIX "" OUTPUT_NAME Respolt)
