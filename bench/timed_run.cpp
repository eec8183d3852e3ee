// Runs a program once and prints how long it took, from just before the fork to the moment the
// kernel reports it ended, the processor time it used (user and system) and the peak resident
// memory the kernel counted for it:
//   timed_run PROGRAM [ARGUMENTS...]
// prints "<wall µs> <processor µs> <peak KiB>" on standard output; exits 1 when the program
// failed.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: timed_run PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 1;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto micros = [](const timeval& time) {
        return static_cast<long long>(time.tv_sec) * 1000000LL + time.tv_usec;
    };
    std::printf("%lld %lld %ld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()),
                micros(usage.ru_utime) + micros(usage.ru_stime), usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
