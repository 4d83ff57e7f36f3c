/*
 * Checks that the menu's share button hands a mail link to the platform's launcher, once per
 * click, while the menu stays where it was. The launcher keeps what it was asked to open until
 * takeOpened() collects it, so a check sees what came since the last one.
 */
#include "screens/MenuFixture.h"

namespace bw::testing {
namespace {

class ShareThisMovieTest : public MenuFixture {};

TEST_F(ShareThisMovieTest, HandsTheMailLinkToTheSystemExactlyAsWritten) {
    showMainMenu();
    EXPECT_EQ(find("gameMenu.shareButton").currentFrame(), 1);
    EXPECT_FALSE(find("gameMenu.shareButton").playing());
    // Showing the menu opens nothing, so the link below comes from the click.
    EXPECT_EQ(m_platform.launcher().takeOpened(), std::vector<std::string>{});
    click("gameMenu.shareButton.button_1");
    // The text is compared whole, with its spaces and quotes unescaped, so any added URL encoding
    // fails the test.
    EXPECT_EQ(m_platform.launcher().takeOpened(),
              std::vector<std::string>{
                  "mailto:?subject=Get 'Bouncewick' for Android&body= You can get it from: "
                  "Samsung App Store including Amazon App Store and Google Play store. Look for "
                  "air.Bouncewick"});
    // The menu stays as it was.
    EXPECT_EQ(find("root").currentFrame(), 5);
    EXPECT_EQ(menu().currentFrame(), 4);
}

TEST_F(ShareThisMovieTest, OpensOncePerClickAndNothingForOtherInput) {
    showMainMenu();
    press("gameMenu.shareButton.button_1", runtime::InputEvent::MouseDown);
    press("gameMenu.shareButton.button_1", runtime::InputEvent::TouchBegin);
    EXPECT_EQ(m_platform.launcher().takeOpened().size(), 0U);
    click("gameMenu.shareButton.button_1");
    click("gameMenu.shareButton.button_1");
    EXPECT_EQ(m_platform.launcher().takeOpened().size(), 2U);
}

}  // namespace
}  // namespace bw::testing
