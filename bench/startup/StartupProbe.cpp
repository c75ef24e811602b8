// Times a program from exec to its first mapped top-level window on the X display named
// by DISPLAY, several times, and prints each run, the minimum and the median.
// Usage: startup_probe RUNS PROGRAM [ARGUMENTS...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot connect to the X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) std::free(e);
        const auto start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execv(argv[2], argv + 2);
            std::_Exit(127);
        }
        const bool mapped = waitForMap(x, child);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        if (!mapped) {
            std::fprintf(stderr, "%s showed no window\n", argv[2]);
            return 1;
        }
        times.push_back(ms);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    const std::string_view name = std::string_view(argv[2]).substr(std::string_view(argv[2]).rfind('/') + 1);
    std::printf("%-12.*s runs %d  min %.1f ms  median %.1f ms  (", int(name.size()), name.data(),
                runs, sorted.front(), median);
    for (std::size_t i = 0; i < times.size(); ++i) std::printf(i ? " %.1f" : "%.1f", times[i]);
    std::printf(")\n");
    xcb_disconnect(x);
    return 0;
}
