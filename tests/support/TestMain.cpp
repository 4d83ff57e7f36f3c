#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs SDL without a screen or a sound card and keeps whatever the game writes
// for the user out of the real home folder, unless the caller chose otherwise.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("XDG_DATA_HOME", BW_TEST_HOME, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
