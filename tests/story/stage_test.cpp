// The motions, marks and fades of a story's stage, frame by frame.
#include "engine/widgets/image.h"
#include "features/story/player/adv_chara_group_controller.h"
#include "features/story/player/adv_scenery.h"
#include "features/story/player/adv_script_state.h"
#include "tools/harness/player/player.h"
#include "ui/bust_up/adv_emotion_view.h"

namespace Orvane::View::Adv {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using Values = std::vector<float>;

class AdvStage : public testing::Test {
protected:
    // Init is a routine, so it gets five frames to finish before a test uses the stage.
    AdvStage() {
        stage.StartRoutine(stage.Init());
        sandbox.RunFrames(5);
    }
    // The result is empty when the stage did not take the character, which is how the tests detect
    // a refusal.
    Ref<AdvCharaView> Show(int charaId, int priority = 0) {
        stage.ScriptDisplayChara(picture, {charaId, 0, 0}, Vec2(0), priority, 0);
        return stage.Find(charaId);
    }
    // Reads before it runs the frame, so the first value is that of the moment of the call. It
    // also runs a frame after the last reading, so a second Watch continues without a repeat.
    Values Watch(int frames, const std::function<float()>& read) {
        Values values;
        for (; std::ssize(values) < frames; sandbox.RunFrames(1)) values.push_back(read());
        return values;
    }

    Testing::Sandbox sandbox;
    AdvCharaGroupController& stage = *sandbox.Screen().Create<AdvCharaGroupController>("Stage");
    Shared<Sprite> picture = Sprite::Of(Texture::FromPixels(1, 1, {0, 0, 0, 255}));
};

TEST_F(AdvStage, HoldsFourAndIgnoresNumbersThatNameNothing) {
    EXPECT_FALSE(Show(9, -1) || Show(9, 6));
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(Show(id));
    // A character that is fading out keeps its place until the fade is over, so the fifth is
    // refused now and accepted three frames later.
    stage.Find(1)->Hide(3);
    EXPECT_FALSE(Show(5));
    sandbox.RunFrames(3);
    const auto fifth = Show(5);
    ASSERT_TRUE(fifth);

    // Priority 99 and the marks 0 and 99 do not exist and must pass quietly. Priority 5 does, and
    // shows as a scale of 0.8.
    stage.ScriptChangePriority(5, 99);
    for (const int type : {0, 99}) fifth->Emotions().scriptPlayEmotion(Vec2(0), type, 1);
    stage.ScriptChangePriority(5, 5);
    EXPECT_EQ(fifth->GetNode().LocalScale().x, 0.8f);
}

TEST_F(AdvStage, JumpsAndShakesFollowTheirCurves) {
    const auto view = Show(1);
    view->Jump(4);
    // The first step is the jump's 4, and each later one is 0.84 less: 3.16, 2.32 and so on, down
    // to -4.4, which ends below the ground at -2.2. A small bounce then leads back to 0.
    EXPECT_THAT(Watch(14, [&] { return view->GetNode().AnchoredPosition().y; }),
                Pointwise(FloatNear(0.01f),
                          Values{4, 7.16, 9.48, 10.96, 11.6, 11.4, 10.36, 8.48, 5.76, 2.2, -2.2, 0.42, 0.84, 0}));

    const auto x = [&] { return view->GetNode().AnchoredPosition().x; };
    view->Shake({10, 0}, 6);
    EXPECT_THAT(Watch(7, x), Pointwise(FloatNear(0.01f), Values{10, 10, -20, -20, 10, 0, 0}));
    // A length of 0 shakes until ShakeEnd. Even then the offset is held for two more frames before
    // the view comes to rest.
    view->Shake({10, 0}, 0);
    sandbox.RunFrames(13 * 5);
    view->ShakeEnd(0);
    EXPECT_THAT(Watch(4, x), Pointwise(FloatNear(0.01f), Values{10, 10, 0, 0}));
}

TEST_F(AdvStage, SkippingEndsMotionsInTheFrameInWhichTheyStart) {
    const auto view = Show(1);
    AdvScriptState::AddStateFlg(StateFlg::ScriptSkip);
    view->Jump(0);
    view->Jump(4);
    view->Move({100, 0}, 30);
    view->MoveSpeed({8, 0}, {0.5f, 1}, 3);
    // Move gives 100, and the speed of 8, halved each frame for three frames, adds 8 + 4 + 2 = 14.
    // Both jumps have already come down to 0.
    EXPECT_EQ(view->GetNode().AnchoredPosition(), Vec2(114, 0));
    view->Hide(30);
    EXPECT_FALSE(view->isUse());
}

TEST_F(AdvStage, AMarkEndsWithItsLoopsAndNothingIsLeftForTheNextCharacter) {
    const auto view = Show(1);
    const Node& mark = *view->GetNode().FindDescendant("exclaim");
    view->Emotions().scriptPlayEmotion(Vec2(0), 1, 2);
    // Two loops are still running after 55 frames and are over by frame 67.
    sandbox.RunFrames(55);
    EXPECT_TRUE(mark.IsActiveSelf());
    sandbox.RunFrames(12);
    EXPECT_FALSE(mark.IsActiveSelf());

    // Hides the view with an endless shake and a jump under way. The next character gets the same
    // view, so anything left over would show on it.
    view->Emotions().scriptPlayEmotion(Vec2(0), 1, 0);
    view->Emotions().scriptStopEmotion(1);
    view->Shake({10, 10}, 0);
    view->Jump(10);
    view->Hide(0);
    ASSERT_EQ(Show(2), view);
    EXPECT_FALSE(mark.IsActiveSelf());
    EXPECT_EQ(view->GetNode().AnchoredPosition(), Vec2(0));
}

TEST_F(AdvStage, AFadeGoesDownAsWellAsUpAndAFlashEndsClear) {
    auto& layer = *sandbox.Screen().Create<AdvFadeFlashGroupController>("Fade");
    const auto alpha = [&] { return layer.GetNode().FindInChildren<Image>()->Alpha(); };
    layer.ScriptFlashScreen({1, 1, 1, 0.75f}, 1);
    // Three frames up by 0.25, one more at the top, then five down by 0.15 to 0.
    EXPECT_THAT(Watch(10, alpha),
                Pointwise(FloatNear(0.01f), Values{0.25, 0.5, 0.75, 0.75, 0.6, 0.45, 0.3, 0.15, 0, 0}));
    // A fade of 0 frames sets full black at once, so the next one has to come down from 1 to 0.4
    // in steps of 0.2.
    layer.ScriptFadeInScreen(Colors::Black, 0);
    layer.ScriptFadeInScreen({0, 0, 0, 0.4f}, 3);
    EXPECT_THAT(Watch(4, alpha), Pointwise(FloatNear(0.01f), Values{0.8, 0.6, 0.4, 0.4}));
}

}  // namespace
}  // namespace Orvane::View::Adv
