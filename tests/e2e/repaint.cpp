/*
 * repaint - presses keys in an X window and reports, for each, how long the
 * window took to draw something above a given row (the credits strip below
 * that row is drawn by a timer of its own and does not count).
 *
 * Usage: repaint WINDOW ABOVE_Y BOUND_MS KEY...
 * Prints "KEY MS" per key; exits 1 if any key's repaint took longer than
 * BOUND_MS or did not come within 10 s, 2 on a usage or X error.
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

static double now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

/* Waits for the next event until deadline; 0 on time-out. */
static int next_event(Display *dpy, XEvent *ev, double deadline)
{
    while (!XPending(dpy)) {
        const double left = deadline - now_ms();
        if (left <= 0)
            return 0;
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, (int)left + 1);
    }
    XNextEvent(dpy, ev);
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: repaint WINDOW ABOVE_Y BOUND_MS KEY...\n");
        return 2;
    }
    const Window win = Window(std::strtoul(argv[1], nullptr, 0));
    const int above = atoi(argv[2]);
    const double bound = atof(argv[3]);
    Display *dpy = XOpenDisplay(nullptr);
    int damage_event, damage_error, xtest_event, xtest_error, major, minor;
    if (!dpy || !XDamageQueryExtension(dpy, &damage_event, &damage_error)
        || !XTestQueryExtension(dpy, &xtest_event, &xtest_error, &major, &minor)) {
        fprintf(stderr, "repaint: no display, Damage or XTest\n");
        return 2;
    }
    XDamageCreate(dpy, win, XDamageReportRawRectangles);
    int status = 0;
    for (int k = 4; k < argc; ++k) {
        const KeySym sym = XStringToKeysym(argv[k]);
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
        if (!code) {
            fprintf(stderr, "repaint: unknown key %s\n", argv[k]);
            return 2;
        }
        /* Let what is still being drawn settle, then forget it. */
        XEvent ev;
        const double settle = now_ms() + 300;
        while (next_event(dpy, &ev, settle))
            ;
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XSync(dpy, False);
        const double start = now_ms();
        double took = -1;
        while (took < 0 && next_event(dpy, &ev, start + 10000)) {
            if (ev.type != damage_event + XDamageNotify)
                continue;
            const auto *d = reinterpret_cast<const XDamageNotifyEvent *>(&ev);
            if (d->area.y < above)
                took = now_ms() - start;
        }
        if (took < 0) {
            printf("%s none\n", argv[k]);
            status = 1;
        } else {
            printf("%s %.1f\n", argv[k], took);
            if (took > bound)
                status = 1;
        }
        fflush(stdout);
    }
    XCloseDisplay(dpy);
    return status;
}
