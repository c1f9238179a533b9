// What the older match scene needs: the members' calls, their balloons and the clock.
#include "content/art/svg.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

// Both balloons are drawn on this canvas around its middle. The speech box of 252 by 316 leaves 10
// units free on each side, which gives its outline room.
constexpr Vec2 BalloonSize{272, 336};

std::string DrawSpeech() {
    return Svg().Outline(Navy, 6).Box(-126, -158, 252, 316, White, 104).Document(BalloonSize, {}, 1);
}

// Alternates corners between an outer and an inner ring, so 36 corners give 18 spikes. The number
// of corners must stay even: corner 0 is an outer one and corner 35 an inner one, so the shape
// closes without two equal neighbours.
std::string DrawShout() {
    constexpr int Corners = 36;
    std::vector<Vec2> corners;
    for (int i = 0; i < Corners; ++i) {
        const Vec2 round = Polar(360.0f * i / Corners, 1);
        // Squarer than an oval, to leave room for the ends of the columns.
        const Vec2 square = glm::sign(round) * glm::pow(glm::abs(round), Vec2(0.75f));
        corners.push_back(square * (i % 2 ? Vec2(108, 142) : Vec2(131, 163)));
    }
    return Svg().Outline(Navy, 6).Polygon(corners, 0xfff3c4).Document(BalloonSize, {}, 1);
}

// A stopwatch whose needle covers a half in 210 degrees.
std::string DrawClockFace() {
    constexpr int Marks = 9;
    constexpr float Sweep = 210, Radius = 112;
    Svg face;
    face.Outline(Navy, 5).Box(-20, -156, 40, 28, Sun, 8).Disc({}, 138, Sky).Disc({}, 124, Paper).Outline(Navy, 0);
    const Vec2 end = Polar(Sweep, Radius);
    // Goes from the centre straight up to the rim, along the arc to `end` and back. The first flag
    // after the radii picks the long way round, which is right because 210 degrees is more than
    // 180; a sweep of 180 or less would need 0 there.
    face.Path(fmt::format("M0,0 V{} A{r},{r} 0 1 1 {},{} Z", -Radius, end.x, end.y, fmt::arg("r", Radius)),
              Lighter(Grass, 0.6f));
    // Counts to Marks inclusive, so both ends of the sweep get a mark: ten marks, 23.3 degrees
    // apart. Those divisible by three, at 0, 70, 140 and 210 degrees, are longer and thicker.
    for (int mark = 0; mark <= Marks; ++mark) {
        const float degrees = Sweep * mark / Marks;
        face.Line(Polar(degrees, Radius), Polar(degrees, Radius - (mark % 3 ? 10 : 20)), Navy, mark % 3 ? 3 : 6);
    }
    return face.Document({640, 640}, {}, 2);
}

std::string DrawNeedle() {
    Svg needle;
    // The hub lies on the origin, like the centre of the face, and the tip ends at 108, just
    // inside the coloured sector's radius of 112.
    needle.Outline(Navy, 3).Polygon({{0, -108}, {8, 20}, {-8, 20}}, Coral).Disc({}, 12, Sun);
    return needle.Document({80, 480}, {}, 2);
}

// A row of the source is a member with two calls for each stage, a call to a friend in play, and the friend's answer.
std::string ChatTable(const Sources& sources, size_t firstColumn, bool hasAnswers) {
    constexpr size_t FriendColumn = 7, CallColumn = 8, AnswerColumn = 9;
    // An answer's index is 100 plus the caller's id, so a friend who answers several callers has a
    // separate row for each. The same limit separates the random calls, 1 to 3, from answers,
    // which `add` marks as not random.
    constexpr int CallIndex = 3, FirstAnswerIndex = 100;
    std::string table =
        "CharaId\tMessageIndex\tMessageType\tMessage\tRundomChoice\tConnection\tUnlockConditionId\tUnlockConditionValue"
        "\n";
    const auto add = [&](int charaId, int index, const std::string& message, const std::string& connection = {}) {
        const int style = message.ends_with("！") ? 2 : 1, isRandom = index < FirstAnswerIndex;
        table += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t0\t0\n", charaId, index, style, message, isRandom, connection);
    };
    for (const SourceRow& row : sources.Rows("cast/match_calls.tsv")) {
        const int charaId = row.Int(0), friendId = row.Int(FriendColumn), answerIndex = FirstAnswerIndex + charaId;
        for (const int index : {1, 2}) add(charaId, index, row.Text(firstColumn + index - 1));
        if (!hasAnswers) continue;
        // The connection names the friend and the index of the answer. If member 5 calls friend 9,
        // this row holds "9,105", and the next call writes row 105 under character 9; both must
        // use the same answerIndex.
        add(charaId, CallIndex, row.Text(CallColumn), fmt::format("{},{}", friendId, answerIndex));
        add(friendId, answerIndex, row.Text(AnswerColumn));
    }
    return table;
}

}  // namespace

// The three tables come from the same source rows: columns 1 and 2 for the start, 3 and 4 for
// play, 5 and 6 for the end. The table for play also gets the calls to friends and their answers.
void MatchChatStep(const Sources& sources, Plan& plan) {
    plan.AddTable("m_soccer_load_text_start.tsv", ChatTable(sources, 1, false));
    plan.AddTable("m_soccer_load_text_playing.tsv", ChatTable(sources, 3, true));
    plan.AddTable("m_soccer_load_text_end.tsv", ChatTable(sources, 5, false));

    const auto addPicture = [&](const std::string& name, std::string svg) {
        plan.AddFile("image/soccer_load/" + name, Rendered(std::move(svg), {.density = 1}), FileList::InitialDownload);
    };
    addPicture("fkds01.png", DrawSpeech());
    addPicture("fkds02.png", DrawShout());
    addPicture("ui_soccerload_tokei.png", DrawClockFace());
    addPicture("ui_soccerload_hari.png", DrawNeedle());
}

}  // namespace Orvane::Content
