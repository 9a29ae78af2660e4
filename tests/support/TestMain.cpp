/*
 * Runs the tests inside a private home and ends the process with their status.
 */
#include "support/PrivateHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    int status = 0;
    {
        // EndProcess runs no destructors, so this block must close first for the home to be
        // removed.
        const PrivateHome home;
        testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    EndProcess(status);
}
