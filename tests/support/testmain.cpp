// main() for test programs without a QApplication.
#include "testconfighome.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    useTestConfigHome();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
