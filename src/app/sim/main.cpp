#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sim/ScenarioRunner.h"
#include "app/sim/SimOptions.h"

int main(int argc, char** argv) {
    using bw::app::sim::SimOptions;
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

    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "bouncewick-sim: cannot open the script " << options.script << '\n';
            return 2;
        }
    }
    std::istream& script = options.script == "-" ? std::cin : file;
    bw::app::sim::ScenarioRunner runner(std::move(options), std::cout, std::cerr);
    return runner.run(script);
}
