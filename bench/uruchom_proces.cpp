// Runs a program and prints its wall time in seconds and its peak resident memory in kB, as
// /usr/bin/time does. A separate small program on purpose: a child starts with the memory of
// the process that forked it counted in its peak, so the fork must come from a small process.
//
//   uruchom_proces program [arguments...]    prints "<seconds> <kB>", exits with its status
#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 127;
    timespec t0{}, t1{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    const pid_t pid = fork();
    if (pid < 0)
        return 127;
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid)
        return 127;
    clock_gettime(CLOCK_MONOTONIC, &t1);
    const double s = double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) / 1e9;
    std::printf("%.6f %ld\n", s, ru.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
