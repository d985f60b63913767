/** @file main.cpp Starts the program. */
int main() { return 0; }
