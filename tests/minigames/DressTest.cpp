/*
 * Checks the photo studio: dressing the puppy, taking a photo with flash, XP and pop-up, and
 * writing the picture to disk. The fixture builds the studio and a separate pop-up object, then
 * plays the photo sequence by pressing the button and reporting the pose itself. The flash and the
 * file functions are also tested directly, without going through a photo.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MinigameFixture.h"
#include "items/ItemData.h"
#include "minigames/dress/Flashlight.h"
#include "minigames/dress/MinigameDress.h"
#include "minigames/dress/ScreenshotTaker.h"
#include "minigames/dress/SharePicturePopUp.h"
#include "platform/Files.h"
#include "platform/SceneObject.h"

namespace game {
namespace {

using Xp = RecordingHost::Xp;
using XPType = MinigameHost::XPType;
using State = MinigameDress::State;

// The two XP values differ, so the amount granted shows whether the puppy counted as dressed.
constexpr const char* kDress = R"({"name": "studio", "components": [
  {"type": "MinigameDress", "id": "MinigameDress", "idleAnimation": "idle",
   "xpPerPhoto": 3, "xpPerPhotoDressed": 6},
  {"type": "Flashlight", "fadeTime": 0.5},
  {"type": "AudioSource", "playOnAwake": false}]})";

ItemCostume Hat() {
    ItemCostume hat;
    hat.id = "costume_hat";
    hat.bone = DogBone::head;
    return hat;
}

// A file that cannot be opened reads as an empty string, so callers comparing two reads should
// first make sure that there was content.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DressTest : public ::testing::Test, protected MinigameFixture {
  protected:
    DressTest() : dress(&MakeMinigame<MinigameDress>(kDress)) {
        // The pop-up is an object of its own and is made before the first frame, so it has started
        // by the time a photo looks for it.
        Make(R"({"name": "popup", "components": [{"type": "SharePicturePopUp"}]})");
        Frames(1);
    }
    // The photo button, and the frames until the puppy poses.
    void Photo() {
        dress->PressPhoto();
        Frames(2);
        ASSERT_EQ(dress->state, State::waitingForPosing);
        // Stands in for the report of the pose animation. It is accepted only in waitingForPosing,
        // hence the check just before.
        dress->OnPosing();
    }
    SharePicturePopUp* PopUp() { return t.world().FindObjectOfType<SharePicturePopUp>(); }

    MinigameDress* dress;
};

TEST_F(DressTest, ACostumeDroppedAnywhereDressesAndAnythingElseIsRefused) {
    EXPECT_FALSE(dress->dressed);  // the undress button starts inactive
    ItemFood food;
    // The food is refused even on the dog and the hat is taken even beside it: the kind of item
    // decides, not the place. The action count of 1 below confirms that the food was not counted.
    dress->OnItemDrop(food, kOnDog);
    EXPECT_FALSE(dress->dressed);
    dress->OnItemDrop(Hat(), kOffDog);
    EXPECT_TRUE(dress->dressed);
    EXPECT_EQ(dress->numActions, 1);
    dress->PressNaked();
    Frames(1);
    EXPECT_FALSE(dress->dressed);  // inactive again after undressing
}

TEST_F(DressTest, APhotoGrantsItsXpOpensThePopUpAndClosingItBringsThePanelBack) {
    Photo();
    EXPECT_EQ(host.xp, (std::vector<Xp>{{3, XPType::undef}}));
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_TRUE(PopUp()->IsOpen());
    EXPECT_GT(dress->GetComponent<Flashlight>()->alpha, 0);
    EXPECT_FALSE(panel.shown);
    // Closing is what ends the photo: it returns the studio to idle and brings back the panel. The
    // second photo below works only because of that.
    PopUp()->ClosePopUp();
    EXPECT_EQ(dress->state, State::idle);
    EXPECT_TRUE(panel.shown);

    dress->OnItemDrop(Hat(), kOffDog);
    Photo();
    EXPECT_EQ(host.xp, (std::vector<Xp>{{3, XPType::undef}, {6, XPType::undef}}));
}

TEST_F(DressTest, APoseOutsideAPhotoTakesNone) {
    // No photo was requested, so the state is not waitingForPosing and the report must have no
    // effect.
    dress->OnPosing();
    EXPECT_TRUE(host.xp.empty());
    EXPECT_FALSE(PopUp()->IsOpen());
}

TEST_F(DressTest, TheButtonsHideWhileThePanelIsAway) {
    EXPECT_TRUE(dress->ButtonsShown());
    // No frame runs in between: the buttons follow the panel at the moment they are asked.
    panel.shown = false;
    EXPECT_FALSE(dress->ButtonsShown());
}

TEST_F(DressTest, TheFlashFadesInItsTime) {
    Flashlight* flash = dress->GetComponent<Flashlight>();
    flash->Show();
    EXPECT_EQ(flash->alpha, 1);
    // The fade is linear over the fadeTime of 0.5, so 0.25 s leaves 1 - 0.25 / 0.5 = 0.5. The long
    // step after it would go far below zero and has to stop at 0.
    flash->Step(0.25f);
    EXPECT_FLOAT_EQ(flash->alpha, 0.5f);
    flash->Step(1);
    EXPECT_EQ(flash->alpha, 0);
}

TEST(ScreenshotTakerTest, ThePhotoSizeFollowsTheScreenWidth) {
    using Size = ScreenshotTaker::Size;
    // 799 and 800 stand on both sides of the limit: 800 itself already gets the large photo.
    const std::pair<float, Size> cases[] = {
        {320, {300, 240}}, {799, {300, 240}}, {800, {1024, 860}}, {2560, {1024, 860}}};
    for (auto [width, size] : cases)
        EXPECT_EQ(ScreenshotTaker::PhotoSize(width), size) << width;
}

TEST(ScreenshotTakerTest, AFailedWriteKeepsThePreviousPhoto) {
    testing_support::TempDir dir;
    // A name of 254 bytes the folder takes, but its temporary sibling (the name with a dot
    // before and a counter after) passes the 255-byte limit: the replacement fails, also for a
    // user who may write anywhere.
    const std::filesystem::path file = dir.path() / (std::string(250, 'p') + ".png");
    std::ofstream(file, std::ios::binary) << "the previous photo";
    const std::string before = Bytes(file);
    // Without this, an unreadable file would give two equal empty strings and the comparison below
    // would prove nothing.
    ASSERT_EQ(before, "the previous photo");
    const engine::Texture second("second", 8, 6);
    EXPECT_FALSE(ScreenshotTaker::WritePhoto(second, file));
    EXPECT_EQ(Bytes(file), before);

    const std::filesystem::path fine = dir.path() / "Screenshot-ok.png";
    // The same texture under an ordinary name succeeds, so the failure above came from the name
    // and not from the picture.
    EXPECT_TRUE(ScreenshotTaker::WritePhoto(second, fine));
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // begins at index 1.
    EXPECT_EQ(Bytes(fine).substr(1, 3), "PNG");

    // A folder where the photo should go is not replaced either.
    const std::filesystem::path blocked = dir.path() / "Screenshot.png";
    std::filesystem::create_directory(blocked);
    EXPECT_FALSE(ScreenshotTaker::WritePhoto(second, blocked));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

}  // namespace
}  // namespace game
