// Times programs from exec to their first mapped top-level window, and to its first paint,
// on the X display named by DISPLAY: several rounds, each program once per round in turn
// so that all of them meet the machine's same moments. Prints each program's runs, minimum
// and median, then each one's against the first's. The first paint is the first drawing
// on the screen after the map, seen through the X Damage extension on the root window;
// without the extension (or its header at build time) only the map is timed.
// Each run is ended by SIGTERM; a shell command given with --between runs before each run,
// to clear what an ended run left behind.
// Usage: startup_probe RUNS [--between COMMAND] PROGRAM [ARGUMENTS...]
//                     [--then PROGRAM [ARGUMENTS...]]...
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#if PEBBLER_PROBE_DAMAGE
#include <xcb/damage.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Screen {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;
    // The response type of a damage event, 0 when paints are not seen.
    std::uint8_t damageNotify = 0;
};

// Watches the root window's children being mapped and, where the server has the Damage
// extension, every drawing on the screen.
Screen watch(xcb_connection_t* x) {
    Screen s;
    s.x = x;
    s.root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, s.root, XCB_CW_EVENT_MASK, &mask);
#if PEBBLER_PROBE_DAMAGE
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage && damage->present) {
        std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
        xcb_damage_create(x, xcb_generate_id(x), s.root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        s.damageNotify = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    }
#endif
    xcb_flush(x);
    return s;
}

bool isTopLevelMap(const xcb_generic_event_t* e) {
    return (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
           !reinterpret_cast<const xcb_map_notify_event_t*>(e)->override_redirect;
}

// Waits for an event `wanted` accepts; false when the connection breaks or `child` ends
// first.
template <class Wanted>
bool waitFor(const Screen& s, pid_t child, Wanted wanted) {
    const int fd = xcb_get_file_descriptor(s.x);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(s.x)) {
            const bool found = wanted(e);
            std::free(e);
            if (found) return true;
        }
        if (xcb_connection_has_error(s.x)) return false;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return false;
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 2000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
}

struct Series {
    std::vector<double> times;
    double min = 0, median = 0;

    void summarise() {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        min = sorted.front();
        median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};

struct Program {
    std::vector<char*> argv;  // null-terminated
    Series map, paint;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs `program` once, adding its times; false when it showed no window.
bool timeOnce(const Screen& s, Program& program, const char* between) {
    if (between && std::system(between) != 0) std::fprintf(stderr, "'%s' failed\n", between);
    while (xcb_generic_event_t* e = xcb_poll_for_event(s.x)) std::free(e);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(program.argv[0], program.argv.data());
        std::_Exit(127);
    }
    // Drawing before the map (another window's) is not this window's paint.
    bool mapped = waitFor(s, child, [](const xcb_generic_event_t* e) { return isTopLevelMap(e); });
    if (mapped) program.map.times.push_back(msSince(start));
    if (mapped && s.damageNotify != 0) {
        mapped = waitFor(s, child, [&](const xcb_generic_event_t* e) {
            return (e->response_type & 0x7f) == s.damageNotify;
        });
        if (mapped) program.paint.times.push_back(msSince(start));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return mapped;
}

std::string_view baseName(const char* path) {
    const std::string_view p(path);
    return p.substr(p.rfind('/') + 1);
}

void print(std::string_view name, const char* what, const Series& s) {
    std::printf("%-14.*s %-5s runs %zu  min %.1f ms  median %.1f ms  (", int(name.size()), name.data(),
                what, s.times.size(), s.min, s.median);
    for (std::size_t i = 0; i < s.times.size(); ++i) std::printf(i ? " %.1f" : "%.1f", s.times[i]);
    std::printf(")\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s RUNS [--between COMMAND] PROGRAM [ARGUMENTS...] "
                     "[--then PROGRAM [ARGUMENTS...]]...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    int first = 2;
    const char* between = nullptr;
    if (argc > 4 && std::string_view(argv[2]) == "--between") {
        between = argv[3];
        first = 4;
    }
    std::vector<Program> programs(1);
    for (int i = first; i < argc; ++i) {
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
    const Screen screen = watch(x);

    for (int run = 0; run < runs; ++run)
        for (Program& p : programs)
            if (!timeOnce(screen, p, between)) {
                std::fprintf(stderr, "%s showed no window\n", p.argv[0]);
                return 1;
            }
    const bool painted = screen.damageNotify != 0;
    for (Program& p : programs) {
        p.map.summarise();
        print(baseName(p.argv[0]), "map", p.map);
        if (painted) {
            p.paint.summarise();
            print(baseName(p.argv[0]), "paint", p.paint);
        }
    }
    const std::string_view floor = baseName(programs.front().argv[0]);
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const std::string_view name = baseName(programs[i].argv[0]);
        const Program& a = programs[i];
        const Program& f = programs.front();
        std::printf("%.*s against %.*s: map median %.2fx, min %.2fx", int(name.size()), name.data(),
                    int(floor.size()), floor.data(), a.map.median / f.map.median, a.map.min / f.map.min);
        if (painted)
            std::printf("; first paint median %.2fx, min %.2fx", a.paint.median / f.paint.median,
                        a.paint.min / f.paint.min);
        std::printf("\n");
    }
    xcb_disconnect(x);
    return 0;
}
