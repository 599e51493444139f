// The program entry: the application, the main window (which builds its
// first page while still hidden), then the message loop until the main
// window closes. The Info window is made hidden once the main window is on
// screen.
#include "application.h"
#include "guidemenu.h"

int main(int argc, char** argv)
{
    GuideApplication app(argc, argv);
    Tform1 form1;
    form1.show();
    return app.exec();
}
