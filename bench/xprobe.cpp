// xprobe: measures an X11 program from the outside, on the X server it draws
// on (a private Xvfb in bench/startup.sh).
//
//   xprobe start [options] -- COMMAND [ARGS...]
//     One run: exec, the first map of a top-level window of the process, the
//     first paint of a chosen pixel, and optionally a key press, the peak
//     resident set (VmHWM) at a given time and the CPU the process then uses
//     over an idle stretch. Prints one line:
//       map_ms paint_ms hwm_mib idle_pct cpu_ms     ("-" where not measured)
//     cpu_ms is the CPU time the process had used when the paint was seen.
//     --at X,Y        window-relative pixel to watch (default 3,300)
//     --rgb RRGGBB    colour the pixel must reach (default 102060)
//     --key-at MS     press Down at MS after exec (the first choice)
//     --hwm-at MS     read VmHWM at MS after exec (then measure idle)
//     --idle-ms MS    CPU use over MS after the VmHWM reading (default 3000)
//     --timeout S     limit for the map and paint waits (default 10)
//
//   xprobe choices [--tours N] -- COMMAND [ARGS...]
//     The guide's choices through real key presses (XTEST, as xdotool sends
//     them): every roster step (Down in the roster list) and every topic step
//     (Down in the topic list) of the whole roster, from the press to the
//     last repaint of the page above the credits strip. Prints one line per
//     step ("roster MS" or "topic MS") and a summary per kind.
//
// Times are taken when the fact is known here (event read, pixel read back),
// so they are upper bounds. The window's owner is found through the X-Resource
// extension's client PID.
#include "content/content.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void die(const std::string& message)
{
    std::fprintf(stderr, "xprobe: %s\n", message.c_str());
    std::exit(2);
}

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Rect {
    int x, y, w, h;
    bool intersects(const Rect& o) const
    {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// The guide's window: the credits strip along the bottom turns by itself
// every 100 ms; everything above it is the page.
constexpr Rect kAbovePage{0, 0, 258, 398};
constexpr Rect kPicture{8, 35, 241, 150};
constexpr Rect kText{8, 216, 241, 177};

int gXError = 0;
int onXError(Display*, XErrorEvent* e)
{
    gXError = e->error_code;
    return 0;
}

volatile pid_t gChild = 0;
void onSignal(int sig)
{
    if (gChild > 0) {
        kill(-gChild, SIGKILL);
        kill(gChild, SIGKILL);
    }
    _exit(128 + sig);
}

class Probe {
public:
    Probe()
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            die("cannot open the display");
        XSetErrorHandler(onXError);
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            die("the X server has no Damage extension");
        int major = 0, minor = 0;
        if (!XResQueryExtension(display_, &error, &error))
            die("the X server has no X-Resource extension");
        if (!XTestQueryExtension(display_, &error, &error, &major, &minor))
            die("the X server has no XTEST extension");
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~Probe()
    {
        stop();
        XCloseDisplay(display_);
    }

    // Fork and exec; returns the time just before the fork.
    double launch(char** command)
    {
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0)
            die("pipe");
        const double start = nowMs();
        const pid_t pid = fork();
        if (pid < 0)
            die("fork");
        if (pid == 0) {
            setpgid(0, 0);
            close(report[0]);
            execvp(command[0], command);
            const int e = errno;
            [[maybe_unused]] auto n = write(report[1], &e, sizeof e);
            _exit(127);
        }
        setpgid(pid, pid);
        close(report[1]);
        int e = 0;
        if (read(report[0], &e, sizeof e) == sizeof e)
            die(std::string("cannot run ") + command[0] + ": " + std::strerror(e));
        close(report[0]);
        child_ = pid;
        gChild = pid;
        return start;
    }

    // Waits for the first map of a top-level window of the child; returns
    // the time it was seen, or nothing on time-out.
    std::optional<double> waitMapped(double deadline)
    {
        while (nowMs() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && event.xmap.event == root_ && ownedByChild(event.xmap.window)) {
                    window_ = event.xmap.window;
                    return nowMs();
                }
            }
            waitForEvents(std::max(1.0, std::min(20.0, deadline - nowMs())));
            checkAlive();
        }
        return std::nullopt;
    }

    // Watches the window's damage from here on.
    void watchDamage()
    {
        gXError = 0;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window_, &attributes) || gXError)
            die("the window went away");
        visual_ = attributes.visual;
        damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
        XSync(display_, False);
    }

    // Waits until the pixel has the colour; returns the time it was read.
    // The pixel is read back every millisecond; damage only ends a wait early.
    std::optional<double> waitPixel(int x, int y, unsigned rgb, double deadline)
    {
        while (nowMs() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
            }
            if (pixel(x, y) == static_cast<long>(rgb))
                return nowMs();
            waitForEvents(1);
            checkAlive();
        }
        return std::nullopt;
    }

    // Serves X events until the time given (damage is only drained).
    void idleUntil(double until)
    {
        while (nowMs() < until) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
            }
            waitForEvents(std::min(50.0, until - nowMs()));
        }
    }

    void focusWindow()
    {
        XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
        XSync(display_, False);
    }

    void pressKey(KeySym key, bool shift = false)
    {
        const KeyCode shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
        const KeyCode code = XKeysymToKeycode(display_, key);
        if (shift)
            XTestFakeKeyEvent(display_, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        if (shift)
            XTestFakeKeyEvent(display_, shiftCode, False, CurrentTime);
        XFlush(display_);
    }

    struct Repaint {
        double lastMs = -1;  // the last damage above the strip, from the press
        bool text = false;
        bool picture = false;
    };

    // Presses a key and follows the damage above the credits strip until it
    // has been quiet for quietMs; the repaint ends at its last damage.
    Repaint pressAndFollow(KeySym key, bool shift, double quietMs, double limitMs)
    {
        drain();
        Repaint result;
        const double pressed = nowMs();
        pressKey(key, shift);
        double last = -1;
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != damageEvent_ + XDamageNotify)
                    continue;
                const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                const Rect area{damage->area.x, damage->area.y, damage->area.width, damage->area.height};
                if (!area.intersects(kAbovePage))
                    continue;
                last = nowMs();
                if (trace_)
                    std::fprintf(stderr, "  %.3f ms: %d,%d %dx%d\n", last - pressed, area.x, area.y, area.w, area.h);
                result.text |= area.intersects(kText);
                result.picture |= area.intersects(kPicture);
            }
            const double t = nowMs();
            if (last >= 0 && t - last >= quietMs)
                break;
            if (t - pressed >= limitMs)
                break;
            waitForEvents(1);
            checkAlive();
        }
        if (last >= 0)
            result.lastMs = last - pressed;
        return result;
    }

    // Peak resident set of the child so far, in MiB.
    double hwmMiB() const
    {
        std::ifstream status("/proc/" + std::to_string(child_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0)
                return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        die("no VmHWM for the child");
    }

    // CPU time of the child (all threads), in ms.
    double cpuMs() const
    {
        clockid_t clock;
        if (clock_getcpuclockid(child_, &clock) != 0)
            die("no CPU clock for the child");
        timespec ts{};
        clock_gettime(clock, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    }

    void stop()
    {
        if (child_ <= 0)
            return;
        kill(-child_, SIGTERM);
        kill(child_, SIGTERM);
        const double deadline = nowMs() + 1000;
        int status = 0;
        while (waitpid(child_, &status, WNOHANG) == 0) {
            if (nowMs() > deadline) {
                kill(-child_, SIGKILL);
                kill(child_, SIGKILL);
                waitpid(child_, &status, 0);
                break;
            }
            usleep(2000);
        }
        child_ = 0;
        gChild = 0;
        window_ = 0;
        if (damage_) {
            gXError = 0;
            XDamageDestroy(display_, damage_);
            XSync(display_, False);
            damage_ = 0;
        }
    }

private:
    void drain()
    {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    void waitForEvents(double ms)
    {
        if (XPending(display_))
            return;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::ceil(ms)));
    }

    void checkAlive()
    {
        int status = 0;
        if (child_ > 0 && waitpid(child_, &status, WNOHANG) == child_) {
            child_ = 0;
            die("the program ended early");
        }
    }

    pid_t ownerPid(Window window)
    {
        XResClientIdSpec query{window, XRES_CLIENT_ID_PID_MASK};
        long count = 0;
        XResClientIdValue* ids = nullptr;
        pid_t pid = -1;
        if (XResQueryClientIds(display_, 1, &query, &count, &ids) == Success) {
            for (long i = 0; i < count && pid < 0; ++i)
                pid = XResGetClientPid(&ids[i]);
            XResClientIdsDestroy(count, ids);
        }
        return pid;
    }

    bool ownedByChild(Window window)
    {
        pid_t pid = ownerPid(window);
        for (int depth = 0; pid > 1 && depth < 32; ++depth) {
            if (pid == child_)
                return true;
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)), {});
            const auto close = text.rfind(')');
            if (close == std::string::npos)
                return false;
            char state = 0;
            int parent = 0;
            if (std::sscanf(text.c_str() + close + 1, " %c %d", &state, &parent) != 2)
                return false;
            pid = parent;
        }
        return false;
    }

    static unsigned channel(unsigned long pixel, unsigned long mask)
    {
        if (!mask)
            return 0;
        int shift = 0, bits = 0;
        while (!(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        while (mask & 1) {
            mask >>= 1;
            ++bits;
        }
        const unsigned value = (pixel >> shift) & ((1u << bits) - 1);
        return bits >= 8 ? value >> (bits - 8) : value * 255 / ((1u << bits) - 1);
    }

    long pixel(int x, int y)
    {
        gXError = 0;
        XImage* image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image || gXError) {
            if (image)
                XDestroyImage(image);
            return -1;
        }
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return (channel(value, visual_->red_mask) << 16) | (channel(value, visual_->green_mask) << 8)
               | channel(value, visual_->blue_mask);
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    Window window_ = 0;
    Visual* visual_ = nullptr;
    Damage damage_ = 0;
    int damageEvent_ = 0;
    pid_t child_ = 0;
    bool trace_ = std::getenv("XPROBE_TRACE") != nullptr;
};

struct Options {
    int atX = 3, atY = 300;
    unsigned rgb = 0x102060;
    double keyAt = -1, hwmAt = -1, idleMs = 3000, timeoutS = 10;
    int tours = 1;
    char** command = nullptr;
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc)
                die("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--") {
            if (i + 1 >= argc)
                die("no command");
            options.command = argv + i + 1;
            return options;
        }
        if (arg == "--at") {
            if (std::sscanf(value(), "%d,%d", &options.atX, &options.atY) != 2)
                die("--at X,Y");
        } else if (arg == "--rgb") {
            options.rgb = static_cast<unsigned>(std::strtoul(value(), nullptr, 16));
        } else if (arg == "--key-at") {
            options.keyAt = std::atof(value());
        } else if (arg == "--hwm-at") {
            options.hwmAt = std::atof(value());
        } else if (arg == "--idle-ms") {
            options.idleMs = std::atof(value());
        } else if (arg == "--timeout") {
            options.timeoutS = std::atof(value());
        } else if (arg == "--tours") {
            options.tours = std::max(1, std::atoi(value()));
        } else {
            die("unknown option " + arg);
        }
    }
    die("no command (after --)");
}

std::string figure(double value, const char* format)
{
    if (value < 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int runStart(const Options& options)
{
    Probe probe;
    const double start = probe.launch(options.command);
    const double deadline = start + options.timeoutS * 1e3;
    const auto mapped = probe.waitMapped(deadline);
    if (!mapped)
        die("no window was mapped");
    probe.watchDamage();
    const auto painted = probe.waitPixel(options.atX, options.atY, options.rgb, deadline);
    if (!painted)
        die("the pixel never got its colour");
    const double cpuToPaint = probe.cpuMs();
    double hwm = -1, idle = -1;
    if (options.keyAt >= 0) {
        probe.idleUntil(start + options.keyAt);
        probe.focusWindow();
        probe.pressKey(XK_Down);
    }
    if (options.hwmAt >= 0) {
        probe.idleUntil(start + options.hwmAt);
        hwm = probe.hwmMiB();
        const double cpu0 = probe.cpuMs();
        const double t0 = nowMs();
        probe.idleUntil(t0 + options.idleMs);
        idle = (probe.cpuMs() - cpu0) / (nowMs() - t0) * 100.0;
    }
    probe.stop();
    std::printf("%.2f %.2f %s %s %.2f\n", *mapped - start, *painted - start, figure(hwm, "%.2f").c_str(),
                figure(idle, "%.3f").c_str(), cpuToPaint);
    return 0;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    // Nearest rank.
    const auto rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

int runChoices(const Options& options)
{
    constexpr double quietMs = 60;   // no damage above the strip for this long ends a repaint
    constexpr double limitMs = 2000; // a step with no repaint by then has failed
    std::vector<double> roster, topic;
    int failures = 0, pictures = 0;
    for (int tour = 0; tour < options.tours; ++tour) {
        Probe probe;
        const double start = probe.launch(options.command);
        const double deadline = start + options.timeoutS * 1e3;
        if (!probe.waitMapped(deadline))
            die("no window was mapped");
        probe.watchDamage();
        if (!probe.waitPixel(options.atX, options.atY, options.rgb, deadline))
            die("the pixel never got its colour");
        // Past the work done after the first paint (audio module, Info window).
        probe.idleUntil(nowMs() + 1500);
        probe.focusWindow();
        probe.idleUntil(nowMs() + 300);
        auto step = [&](const char* kind, std::vector<double>& into) {
            const Probe::Repaint repaint = probe.pressAndFollow(XK_Down, false, quietMs, limitMs);
            if (repaint.lastMs < 0 || !repaint.text) {
                ++failures;
                std::printf("%s failed\n", kind);
                return;
            }
            pictures += repaint.picture;
            into.push_back(repaint.lastMs);
            std::printf("%s %.3f%s\n", kind, repaint.lastMs, repaint.picture ? "" : " (text only)");
        };
        const auto entries = content::roster();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i > 0)
                step("roster", roster);
            probe.pressAndFollow(XK_Tab, false, 100, 500);
            for (size_t t = 0; t < entries[i].topics.size(); ++t)
                step("topic", topic);
            probe.pressAndFollow(XK_Tab, true, 100, 500);
        }
        probe.stop();
    }
    auto summary = [](const char* kind, const std::vector<double>& values) {
        std::printf("# %s n=%zu median=%.3f p99=%.3f max=%.3f\n", kind, values.size(), percentile(values, 50),
                    percentile(values, 99), percentile(values, 100));
    };
    summary("roster", roster);
    summary("topic", topic);
    std::vector<double> all = roster;
    all.insert(all.end(), topic.begin(), topic.end());
    summary("all", all);
    std::printf("# failures=%d with-picture=%d\n", failures, pictures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
    if (argc < 2)
        die("usage: xprobe start|choices [options] -- COMMAND [ARGS...]");
    const std::string mode = argv[1];
    const Options options = parse(argc, argv);
    if (mode == "start")
        return runStart(options);
    if (mode == "choices")
        return runChoices(options);
    die("unknown mode " + mode);
}
