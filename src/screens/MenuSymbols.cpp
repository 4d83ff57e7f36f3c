/*
 * Ties the symbol names of the menu and its related screens to the classes that run them.
 * LevelStars and OptionButtonMovie each serve two symbols.
 */
#include "screens/CloseTickBox.h"
#include "screens/LevelStars.h"
#include "screens/MainMenu.h"
#include "screens/OpenTickBox.h"
#include "screens/OptionButtonMovie.h"
#include "screens/PlayButton.h"
#include "screens/ScreenSymbols.h"
#include "screens/ShareThisMovie.h"
#include "screens/SoundBtnMovie.h"

namespace bw::screens {

void registerMenuSymbols(runtime::SymbolRegistry& registry) {
    registry.add<MainMenu>("_1MainMenu");
    // Both badges share one script; the one-frame difference between them is left to the caller of
    // badgeFrame().
    registry.add<LevelStars>("LevelStarsFirst");
    registry.add<LevelStars>("LevelStars");
    registry.add<PlayButton>("PlayButton");
    // The traits given here reach the constructor as its second argument, so the symbol name
    // settles a switch's deciding frame and handler names.
    registry.add<OptionButtonMovie>("OptionButtonMovie", kMenuControlSwitch);
    registry.add<OptionButtonMovie>("OptionButtonMovie2", kPauseControlSwitch);
    registry.add<SoundBtnMovie>("SoundBtnMovie");
    registry.add<ShareThisMovie>("ShareThisMovie");
    registry.add<OpenTickBox>("Announcetrick1");
    registry.add<CloseTickBox>("Announcetrick2");
}

}  // namespace bw::screens
