#pragma once

// Loads the machine for a measurement: `count` shell loops that spin on a processor each until the
// object goes, so a benchmark can say how it runs beside other busy programs (a parallel build,
// say) and its peer can run under the same load in the same round. The loops are child processes,
// killed by their own ids and reaped when the object goes: their processor time never counts as
// the benchmark's own or as a measured child's.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace vistrel::bench {

class BusyLoad {
public:
    explicit BusyLoad(int count) {
        char shell[] = "sh";
        char command[] = "-c";
        char loop[] = "while :; do :; done";
        char* argv[] = {shell, command, loop, nullptr};
        for (int i = 0; i < count; ++i) {
            pid_t child = 0;
            if (posix_spawnp(&child, shell, nullptr, nullptr, argv, environ) == 0) children_.push_back(child);
        }
    }
    ~BusyLoad() {
        for (const pid_t child : children_)
            kill(child, SIGKILL);
        for (const pid_t child : children_)
            waitpid(child, nullptr, 0);
    }
    BusyLoad(const BusyLoad&) = delete;
    BusyLoad& operator=(const BusyLoad&) = delete;

    int count() const { return int(children_.size()); }

private:
    std::vector<pid_t> children_;
};

} // namespace vistrel::bench
