// Runs a piece of a test in a child process whose memory may grow only a little: a reader that
// follows a damaged count fails there at once instead of taking the machine's memory, and a
// crash or a hang ends the child, not the test program.
//
// The child is a fresh run of the test program (the death tests' "threadsafe" style): a
// forked copy of a program whose toolkit has started worker threads would wait for those
// threads for ever the first time it paints.
#ifndef BOUNDEDCHILD_H
#define BOUNDEDCHILD_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <sys/resource.h>
#include <unistd.h>

namespace boundedchild {

// Address space the child may add to what it has when the body starts, and the growth of its
// resident memory that counts as unbounded. Reading a few kilobytes needs far less than either.
constexpr unsigned long long kAddressHeadroom = 1024ull * 1024 * 1024;
constexpr long long kResidentGrowthKb = 256 * 1024;
constexpr unsigned kSecondsAllowed = 60;

// A field of /proc/self/status in kB ("VmHWM:", "VmSize:"), or -1.
inline long long statusKb(const char *field)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long long value = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0) {
            value = std::atoll(line + n);
            break;
        }
    }
    std::fclose(f);
    return value;
}

// The statement of the death test: runs `body` within the limits and ends the process with
// its result, 0 for the outcome the test expects. What went wrong is written to stderr, which
// the test shows.
[[noreturn]] inline void runAndExit(const std::function<int()> &body)
{
    alarm(kSecondsAllowed);
    const long long sizeKb = statusKb("VmSize:");
    if (sizeKb > 0) {
        rlimit limit;
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(sizeKb) * 1024 + kAddressHeadroom;
        setrlimit(RLIMIT_AS, &limit);
    }
    // The peak of resident memory starts from what the child holds now.
    if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    const long long before = statusKb("VmHWM:");
    int rc = 0;
    try {
        rc = body();
        if (rc != 0)
            std::fprintf(stderr, "bounded child: the body returned %d\n", rc);
    } catch (...) {
        std::fprintf(stderr, "bounded child: an exception ended the body (an allocation at the memory limit?)\n");
        rc = 101;
    }
    const long long after = statusKb("VmHWM:");
    if (rc == 0 && before >= 0 && after - before > kResidentGrowthKb) {
        std::fprintf(stderr, "bounded child: resident memory grew by %lld kB\n", after - before);
        rc = 102;
    }
    std::fflush(nullptr);
    _exit(rc);
}

} // namespace boundedchild

// Expects `body` (an int() callable) to return 0 in a bounded child process.
#define EXPECT_BOUNDED(body)                                                                                \
    do {                                                                                                    \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                                     \
        EXPECT_EXIT(boundedchild::runAndExit(body), ::testing::ExitedWithCode(0), "");                      \
    } while (false)

#endif
