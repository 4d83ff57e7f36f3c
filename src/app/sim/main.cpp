/*
 * Turns the command line into one headless run of the game and returns the runner's status as its
 * own. Help and version are answered before a runner is built; otherwise the mode picks random
 * play or a script, and unreadable options give 2.
 */
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "scenario/ScenarioRunner.h"
#include "scenario/SimOptions.h"

int main(int argc, char** argv) {
    using bw::scenario::SimOptions;
    SimOptions options;
    try {
        options = SimOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "bouncewick-sim: " << error.what() << '\n' << SimOptions::usage();
        return 2;
    }
    if (options.mode == SimOptions::Mode::Help) {
        std::cout << SimOptions::usage();
        return 0;
    }
    if (options.mode == SimOptions::Mode::Version) {
        std::cout << "bouncewick-sim " BW_VERSION "\n";
        return 0;
    }

    bw::scenario::ScenarioRunner runner(options, std::cout, std::cerr);
    if (options.mode == SimOptions::Mode::Soak) {
        return runner.soak(options.soakTicks, options.soakScript);
    }
    // A lone dash reads the script from standard input instead of a file.
    if (options.script == "-") {
        return runner.run(std::cin);
    }
    return runner.runFile(options.script);
}
