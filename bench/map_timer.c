// Starts a program and prints the milliseconds until a top-level X window of the given
// class is mapped, then kills the program. Usage: map_timer CLASS PROGRAM [ARGUMENT...]
// Exit code 1 when no such window is mapped within a minute.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <strings.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

static int HasClass(Display* display, Window window, const char* wanted) {
    XClassHint hint = {0};
    if (!XGetClassHint(display, window, &hint)) {
        return 0;
    }
    const int match = (hint.res_class && strcasecmp(hint.res_class, wanted) == 0) ||
                      (hint.res_name && strcasecmp(hint.res_name, wanted) == 0);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: map_timer CLASS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Maps of the root's children: the top-level windows.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0 && Now() - start < 60000) {
        if (!XPending(display)) {
            struct pollfd wait = {ConnectionNumber(display), POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && HasClass(display, event.xmap.window, argv[1])) {
            mapped = Now();
        }
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    if (mapped < 0) {
        fprintf(stderr, "map_timer: no window of class %s mapped\n", argv[1]);
        return 1;
    }
    printf("%.1f\n", mapped - start);
    return 0;
}
