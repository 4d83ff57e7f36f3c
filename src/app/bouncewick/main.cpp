#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/bouncewick/Program.h"

// SDL.h renames main where the system starts programs through its own entry point.
int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return bw::app::Program(std::cout, std::cerr).run(arguments);
}
