/** @file main.cpp Starts the program. */
#include "app/talveron.h"

int main(int argc, char** argv) { return OwlMain(argc, argv); }
