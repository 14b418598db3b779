# cmake -P: compiles tests/data/ignored-result/IgnoredOutcome.cpp twice with the project's
# warnings as errors. Looking at the Outcome must compile; dropping it must fail, and fail on
# [[nodiscard]], so no ignored result slips through the build.
#   -DCOMPILER=<c++> -DSOURCE=<file> -DINCLUDES=<dir;dir;...>
foreach(dir ${INCLUDES})
    list(APPEND include_flags -I${dir})
endforeach()
set(compile ${COMPILER} -std=c++17 -fPIC -fsyntax-only -Wall -Wextra -Werror ${include_flags}
    ${SOURCE})

execute_process(COMMAND ${compile} RESULT_VARIABLE kept ERROR_VARIABLE kept_errors)
if(NOT kept EQUAL 0)
    message(FATAL_ERROR "A call that looks at its Outcome does not compile:\n${kept_errors}")
endif()

execute_process(COMMAND ${compile} -DTALVORO_DROP_RESULT RESULT_VARIABLE dropped
                ERROR_VARIABLE dropped_errors)
if(dropped EQUAL 0)
    message(FATAL_ERROR "A dropped Outcome compiles: [[nodiscard]] is not enforced")
endif()
if(NOT dropped_errors MATCHES "nodiscard")
    message(FATAL_ERROR "A dropped Outcome fails for another reason:\n${dropped_errors}")
endif()
