/*
 * Hands the arguments and standard streams to the runner, whose result becomes the exit code.
 */
#include <iostream>

#include "app/HeadlessRunner.h"

int main(int argc, char** argv) { return hg::app::run(argc, argv, std::cout, std::cerr); }
