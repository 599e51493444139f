// The main of every test executable: a QApplication set up as the guide sets
// up its own (style, palette), on the offscreen platform unless told otherwise.
#include "shell/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuideApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
