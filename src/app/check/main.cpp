/*
 * Runs one level search from the command line and prints its result as text. The options are
 * parsed first, then copied into the search settings, and a single blocking run yields everything
 * printed below. The exit status tells scripts the outcome: 0 for a completed level or the help
 * text, 1 for a search that ended without a completion, 2 for bad options, a game that could not
 * be set up or a script that could not be written.
 */
#include <chrono>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/check/CheckOptions.h"
#include "app/check/LevelSearch.h"
#include "scenario/SimOptions.h"

int main(int argc, char** argv) {
    using bw::app::check::CheckOptions;
    using bw::app::check::LevelSearch;
    CheckOptions options;
    try {
        options = CheckOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "bouncewick-check: " << error.what() << '\n' << CheckOptions::usage();
        return 2;
    }
    if (options.mode == CheckOptions::Mode::Help) {
        std::cout << CheckOptions::usage();
        return 0;
    }

    LevelSearch::Settings settings;
    settings.label = options.label;
    // Multiplied before the cast, so a fraction of a second is kept: 1.5 becomes 1500 ms.
    settings.limit = std::chrono::milliseconds(static_cast<long long>(options.seconds * 1000));
    if (options.seed) {
        settings.seed = *options.seed;
    } else {
        // Without a seed option the search takes the default of SimOptions, so both programs start
        // from the same default.
        settings.seed = bw::scenario::SimOptions{}.seed;
    }
    settings.assets = options.assets;
    settings.stars = options.stars;
    const auto result = LevelSearch(settings).run();
    if (!result.error.empty()) {
        std::cerr << "bouncewick-check: " << result.error << '\n';
        return 2;
    }
    // A search may end before any continuation was played; the share is then 0 instead of a
    // division by zero. With 3 failures in 8 branches it is 37.5.
    const double share = result.branches == 0 ? 0
                                              : 100.0 * static_cast<double>(result.failedBranches) /
                                                    static_cast<double>(result.branches);
    std::cout << options.label << ": " << (result.completed ? "completed" : "not completed")
              << '\n';
    if (result.completed) {
        std::cout << "fastest attempt: " << result.ticks << " ticks, " << result.stars
                  << (result.stars == 1 ? " star\n" : " stars\n");
    }
    std::cout << "highest: " << std::lround(result.bestHeight) << " px\n";
    // The fixed format and the one decimal stay set on the stream, so the later percentages and
    // the idle seconds rely on this line.
    std::cout << "branches: " << result.branches << ", failing: " << result.failedBranches << " ("
              << std::fixed << std::setprecision(1) << share << "%)\n";
    if (result.completed) {
        const double slipShare = result.slips == 0
                                     ? 0
                                     : 100.0 * static_cast<double>(result.costlySlips) /
                                           static_cast<double>(result.slips);
        std::cout << "slips: " << result.slips << ", costly: " << result.costlySlips << " ("
                  << slipShare << "%)\n";
    }
    if (result.completed) {
        const double rowShare = result.ticks == 0
                                    ? 0
                                    : 100.0 * static_cast<double>(result.controlRowTicks) /
                                          static_cast<double>(result.ticks);
        std::cout << "out of sight: " << result.outOfSightTicks << " ticks, longest "
                  << result.longestOutOfSight << "\n";
        std::cout << "feet in the control row: " << result.controlRowTicks << " ticks (" << rowShare
                  << "%)\n";
    }
    // Converts at 30 ticks to the second: 600 ticks survived to the limit print as "at least 600
    // ticks (20.0 s)".
    std::cout << "idle survival: " << (result.idleSurvives ? "at least " : "")
              << result.idleSurvival << " ticks (" << static_cast<double>(result.idleSurvival) / 30
              << " s)\n";
    if (result.completed && options.out) {
        // Only a completed search has a script, so otherwise an existing file is left untouched.
        std::ofstream file(*options.out);
        file << result.script;
        if (!file) {
            std::cerr << "bouncewick-check: cannot write " << options.out->string() << '\n';
            return 2;
        }
    }
    return result.completed ? 0 : 1;
}
