/*
 * Ties symbol names to the clip classes that run them, for the menu and the controls it shares
 * with the pause screen. A class may serve several names.
 */
#include "screens/Announcetrick1.h"
#include "screens/Announcetrick2.h"
#include "screens/LevelStars.h"
#include "screens/OptionButtonMovie.h"
#include "screens/PlayButton.h"
#include "screens/ScreenSymbols.h"
#include "screens/ShareThisMovie.h"
#include "screens/SoundBtnMovie.h"
#include "screens/_1MainMenu.h"

namespace bw::screens {

void registerMenuSymbols(runtime::SymbolRegistry& registry) {
    registry.add<_1MainMenu>("_1MainMenu");
    // Both badge names share one class, which needs no traits to tell them apart.
    registry.add<LevelStars>("LevelStarsFirst");
    registry.add<LevelStars>("LevelStars");
    registry.add<PlayButton>("PlayButton");
    // The traits passed here give each switch its deciding frame and handler names.
    registry.add<OptionButtonMovie>("OptionButtonMovie", kMenuControlSwitch);
    registry.add<OptionButtonMovie>("OptionButtonMovie2", kPauseControlSwitch);
    registry.add<SoundBtnMovie>("SoundBtnMovie");
    registry.add<ShareThisMovie>("ShareThisMovie");
    registry.add<Announcetrick1>("Announcetrick1");
    registry.add<Announcetrick2>("Announcetrick2");
}

}  // namespace bw::screens
