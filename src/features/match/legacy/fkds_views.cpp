/*
 * Sizes, places and animates the speech balloons. A setup call sets the speaker, lets ChangeText
 * fit the balloon to its message, puts it in place and starts the pop-up routine, which shrinks
 * it, holds it, fades it and switches it off. SoccerLoadFkdsView is told its position, while
 * SoccerFkdsView works out its own. For that, the world keeps the places and scales of the last
 * two balloons, shared by all views of that kind.
 */
#include "features/match/legacy/fkds_views.h"

#include "assets/pictures.h"
#include "base/strings.h"
#include "engine/graphics/canvas_space.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/image.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/text.h"
#include "util/math_utility.h"

namespace Orvane::View::Match {
namespace {

constexpr float Margin = 65, PopUpScale = 1.9f;
constexpr int SlotsInFirstRow = 6;

// Of the last two balloons in the world, the newest first.
struct WorldBalloons {
    std::array<Vec2, 2> positions{}, scales{};
};

void Remember(std::array<Vec2, 2>& history, Vec2 newest) { history = {newest, history.front()}; }

float Draw(float from, float to) { return Runtime::Random().Range(from, to); }

// The text is vertical, so the number of lines gives the width and the longest line the height.
// Two lines of at most five characters at font size 40 need 145 by 265, margin included.
Vec2 NeededSize(std::string_view message, float fontSize) {
    const auto lines = Split(message, '\n');
    int longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, Utf8::Length(line));
    return Vec2(lines.size(), longest) * fontSize + Margin;
}

// Slots 0 to 5 form one row, centred from x -3.75 to 3.75; slot 6 starts the other row at -2.75. A
// random shift loosens both rows, and y only ever moves from the outer edge towards the middle.
Vec2 OrderedPlace(int cnt) {
    constexpr float Pitch = 1.5f, RowY = 1.3f;
    const bool isFirstRow = cnt < SlotsInFirstRow;
    const float x = (isFirstRow ? cnt * Pitch - 3.75f : (cnt - SlotsInFirstRow) * Pitch - 2.75f) + Draw(-0.35f, 0.35f);
    const float inwards = Draw(0, 0.7f);
    return {x, isFirstRow ? inwards - RowY : RowY - inwards};
}

Vec2 FreePlace(const WorldBalloons& last) {
    using namespace Halvery::MathUtility;
    constexpr Vec2 Reach{3, 1.35f};
    constexpr float Distance = 1.75f;
    constexpr int Spread = 15;
    Vec2 place = Vec2{Draw(-Reach.x, Reach.x), Draw(-Reach.y, Reach.y)} * SoccerFkdsView::POS_RATE;
    // Takes the newest balloon first. A place at least 1.75 away is kept; a nearer one is pushed
    // off in roughly the direction it already lies, give or take 15 degrees, and held within
    // Reach.
    for (size_t rank = 0; rank < last.positions.size(); ++rank) {
        const Vec2 other = last.positions.at(rank);
        if (glm::distance(place, other) >= Distance) continue;
        const int away = static_cast<int>(getFromToAngle(other, place));
        const Vec2 clear = getPosOfCircleForThread(Vec3(other, 0), Distance, away - Spread, away + Spread);
        place = glm::clamp(place + (clear - other) * last.scales.at(rank), -Reach, Reach);
    }
    return place;
}

}  // namespace

void FkdsView::SetSpeaker(int charaId) {
    _charaId = charaId;
    Core::Pictures::ShowCharaSdHead(_speakerImage, charaId);
}

void FkdsView::ChangeText(std::string message, Shared<Sprite> fkdsSprite) {
    constexpr float TextShare = 0.7f;
    const Vec2 rect = _fkdsImage->GetNode().Size();
    // Worked out before message and fkdsSprite are moved from. Without a sprite the size is
    // measured against the current picture area.
    const Vec2 needed = NeededSize(message, _messageText->FontSize()) / (fkdsSprite ? fkdsSprite->size : rect);
    _messageText->SetText(std::move(message));
    _fkdsImage->SetSprite(std::move(fkdsSprite));
    // A reused balloon may have faded out before.
    _group->SetAlpha(1);

    // Cancels the stretching, so the glyphs keep their shape. For needed (0.5, 0.8) the contents
    // are scaled by (2, 1.25) and sized to half the picture's width and 0.8 of its height, each
    // times TextShare.
    _contents->SetLocalScale(Vec3(1.0f / needed, 1));
    _contents->SetSize(needed * rect * TextShare);
    // Both versions of Proportion keep the ratio of needed: for (0.5, 0.8) one gives just that,
    // the other (1.25, 2). The random factor only varies the overall size.
    _baseScale = Proportion(needed) * Draw(0.7f, 1.25f);
    Rescale(PopUpScale);
    // Comes after Rescale, because SoccerFkdsView records the node's scale here.
    OnResized();
    SetActive(true);
}

void FkdsView::Rescale(float scaleRate) {
    _scaleRate = scaleRate;
    GetNode().SetLocalScale(Vec3(_baseScale * scaleRate, 1));
}

// A balloon pops up large and settles at its own size, where its text is drawn anew: the glyphs for that size are
// made now, with those for the first one, so that the frame it settles in has none to make. Several balloons often
// pop up together.
void FkdsView::PopUp() {
    // Otherwise the animation of an earlier message would go on and fade the new one.
    StopAllRoutines();
    _messageText->ExpectTexts({_messageText->GetText()});
    Stage::PrepareExpected(*_contents, 1 / PopUpScale);
    StartRoutine(scaleIn());
}

Routine FkdsView::scaleIn() {
    constexpr int Shrinks = 10, HoldFrames = 20;
    constexpr float Shrink = 0.93f, Fade = 0.085f;
    for (int i = 0; i < Shrinks; ++i) {
        Rescale(_scaleRate * Shrink);
        // Waits after every second step, so the ten shrinks take five frames. They bring 1.9 down
        // to about 0.92, the bounces lead to about 0.99, and the Rescale(1) below removes the
        // remainder.
        if (i % 2 == 0) co_await NextFrame();
    }
    for (const float bounce : std::array{1.06f, 1.06f, 1.06f, 0.95f, 0.95f}) {
        Rescale(_scaleRate * bounce);
        co_await NextFrame();
    }
    Rescale(1);
    co_await Frames(HoldFrames);
    // From full opacity the fade takes twelve frames.
    while (_group->Alpha() > 0) {
        _group->SetAlpha(_group->Alpha() - Fade);
        co_await NextFrame();
    }
    SetActive(false);
}

void SoccerLoadFkdsView::setup(int charaId, std::string message, Shared<Sprite> fkdsSprite, Vec3 pos) {
    SetSpeaker(charaId);
    ChangeText(std::move(message), std::move(fkdsSprite));
    GetNode().SetWorldPosition(pos);
    PopUp();
}

void SoccerFkdsView::setup(int charaId, std::string message, Shared<Sprite> fkdsSprite, int cnt, bool isOrder) {
    SetSpeaker(charaId);
    ChangeText(std::move(message), std::move(fkdsSprite));
    setPos(cnt, isOrder);
    PopUp();
}

void SoccerFkdsView::OnResized() { Remember(Runtime::State<WorldBalloons>().scales, GetNode().LocalScale()); }

void SoccerFkdsView::setPos(int cnt, bool isOrder) {
    constexpr Vec2 DesignSize{1000, 600};
    auto& last = Runtime::State<WorldBalloons>();
    const Vec2 place = isOrder ? OrderedPlace(cnt) : FreePlace(last);
    const Vec3 position = Vec3(place * CanvasSize / DesignSize, cnt / -10.0f) * POS_RATE;
    GetNode().SetWorldPosition(position);
    // Recorded only after the place is chosen, or the balloon would be kept away from itself.
    Remember(last.positions, position);
}

}  // namespace Orvane::View::Match
