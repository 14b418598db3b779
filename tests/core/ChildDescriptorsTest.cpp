#include "platform/ChildDescriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace talvoro;

namespace {

bool closesOnExec(int fd) {
    return fcntl(fd, F_GETFD) & FD_CLOEXEC;
}

} // namespace

// A started office must not inherit the pipes and sockets this process holds open, while the
// standard streams it writes its messages to stay shared.
TEST(ChildDescriptors, InheritableDescriptorsBecomeCloseOnExecButTheStandardStreamsStay) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_FALSE(closesOnExec(ends[0]));
    const int standard[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    bool standardBefore[3];
    for (int i = 0; i < 3; ++i) {
        standardBefore[i] = closesOnExec(standard[i]);
    }

    keepDescriptorsFromChildren();

    EXPECT_TRUE(closesOnExec(ends[0]));
    EXPECT_TRUE(closesOnExec(ends[1]));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(closesOnExec(standard[i]), standardBefore[i]) << "descriptor " << i;
    }
    close(ends[0]);
    close(ends[1]);
}
