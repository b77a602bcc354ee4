/*
 * Hands the command line to RunTestsOnWindowSystem and returns its result.
 */
#include "TestWindowSystem.h"

int main(int argc, char** argv)
{
    return RunTestsOnWindowSystem(argc, argv);
}
