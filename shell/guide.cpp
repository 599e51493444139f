// The program entry: the application (or, without a display, one line on
// stderr and status 1), the main window (which builds its
// first page while still hidden), then the message loop until the main
// window closes. The Info window is made hidden once the main window is on
// screen.
#include "application.h"
#include "guidemenu.h"
#include "startup.h"

#include <malloc.h>

int main(int argc, char** argv)
{
    // One malloc arena for every thread: the audio and sound-server threads
    // allocate a few kilobytes now and then, and arenas of their own would
    // keep their freed pages resident beside the main one.
    mallopt(M_ARENA_MAX, 1);
    guide::StartArguments args(argc, argv);
    guide::DisplayGuard display;
    GuideApplication app(args.argc(), args.argv());
    display.release();
    Tform1 form1;
    form1.show();
    return app.exec();
}
