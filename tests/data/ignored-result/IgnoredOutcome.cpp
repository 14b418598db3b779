// Compiled by cmake/IgnoredResultCheck.cmake: a call that looks at its Outcome compiles, and the
// same call with the Outcome dropped must not.

#include "platform/Result.h"

enum class ProbeFailure { Failed };

talvoro::Outcome<ProbeFailure> attempt();

bool caller() {
#ifdef TALVORO_DROP_RESULT
    attempt();
    return true;
#else
    return attempt().ok();
#endif
}
