// Times programs from exec to their first mapped top-level window on the X display named
// by DISPLAY, several rounds, each program once per round in turn so that all of them meet
// the machine's same moments, and prints each run, the minimum and the median, then each
// program's median and minimum against the first's.
// Usage: startup_probe RUNS PROGRAM [ARGUMENTS...] [--then PROGRAM [ARGUMENTS...]]...
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Waits for a MapNotify of a child of the root (a top-level window, not a menu or a
// tooltip); false when the connection breaks or `child` ends first.
bool waitForMap(xcb_connection_t* x, pid_t child) {
    const int fd = xcb_get_file_descriptor(x);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
            std::free(e);
            if (mapped) return true;
        }
        if (xcb_connection_has_error(x)) return false;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return false;
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 2000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
}

struct Program {
    std::vector<char*> argv;  // null-terminated
    std::vector<double> times;
    double min = 0, median = 0;
};

// Runs `program` once: milliseconds from fork to its first mapped window, or a negative
// number when it showed none.
double timeOnce(xcb_connection_t* x, Program& program) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(x)) std::free(e);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(program.argv[0], program.argv.data());
        std::_Exit(127);
    }
    const bool mapped = waitForMap(x, child);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return mapped ? ms : -1;
}

std::string_view baseName(const char* path) {
    const std::string_view p(path);
    return p.substr(p.rfind('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGUMENTS...] [--then PROGRAM [ARGUMENTS...]]...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--then") {
            programs.back().argv.push_back(nullptr);
            programs.emplace_back();
        } else {
            programs.back().argv.push_back(argv[i]);
        }
    }
    programs.back().argv.push_back(nullptr);
    for (const Program& p : programs)
        if (p.argv.size() < 2) {
            std::fprintf(stderr, "a program is missing after --then\n");
            return 2;
        }

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot connect to the X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    for (int run = 0; run < runs; ++run)
        for (Program& p : programs) {
            const double ms = timeOnce(x, p);
            if (ms < 0) {
                std::fprintf(stderr, "%s showed no window\n", p.argv[0]);
                return 1;
            }
            p.times.push_back(ms);
        }
    for (Program& p : programs) {
        std::vector<double> sorted = p.times;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        p.min = sorted.front();
        p.median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        const std::string_view name = baseName(p.argv[0]);
        std::printf("%-12.*s runs %d  min %.1f ms  median %.1f ms  (", int(name.size()), name.data(),
                    runs, p.min, p.median);
        for (std::size_t i = 0; i < p.times.size(); ++i) std::printf(i ? " %.1f" : "%.1f", p.times[i]);
        std::printf(")\n");
    }
    const std::string_view floor = baseName(programs.front().argv[0]);
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const std::string_view name = baseName(programs[i].argv[0]);
        std::printf("%.*s against %.*s: median %.2fx, min %.2fx\n", int(name.size()), name.data(),
                    int(floor.size()), floor.data(), programs[i].median / programs.front().median,
                    programs[i].min / programs.front().min);
    }
    xcb_disconnect(x);
    return 0;
}
