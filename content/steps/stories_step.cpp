// The scenarios of content/stories, the stills that they show, and the table of which releases which.
#include "base/errors.h"
#include "base/strings.h"
#include "content/art/places.h"
#include "content/art/props.h"
#include "content/builder/plan.h"
#include "content/screenplay/screenplay.h"
#include "content/screenplay/vocabulary.h"
#include "content/steps/costumes.h"
#include "features/story/script/adv_script.h"

namespace Orvane::Content {
namespace {

using View::Adv::SplitWords;

constexpr Vec2 ThumbnailSize(256, 144);
// The place and the members are tilted by the same angle, so that they lean together; the ball and
// the light are not.
constexpr float StillTilt = -7;
constexpr int FirstMobId = 10000;

// The pose words that the stills table may use; AddFigure rejects any other.
const std::map<std::string, Pose> StillPoses{
    {"standing", Poses::Standing}, {"hip", Poses::HandOnHip},       {"akimbo", Poses::Akimbo},
    {"waving", Poses::Waving},     {"peace", Poses::Peace},         {"fist", Poses::FistPump},
    {"chest", Poses::HandOnChest}, {"pointing", Poses::Explaining}, {"folded", Poses::ArmsFolded},
    {"cheering", Poses::Cheering}, {"running", Poses::Running},     {"kicking", Poses::Kicking},
    {"diving", Poses::Diving}};

// His own colour, deep enough to be read on white.
Color NameColorOf(const Look& look) { return Color::Hex(Mix(look.color, Palette::Navy, 0.35f)); }

// Members are keyed by the name in the character table. try_emplace keeps the first entry, so the
// name colour and face height come from the first costume that talks, and later ones only add
// their numbers. A character with no such costume is left out, and a still cannot show him. The
// stills are filled in later, by AddStills.
Company Gather(const Sources& sources, const std::vector<DrawnCostume>& costumes) {
    Company company;
    for (const SourceRow& row : sources.Rows("tables/m_chara.tsv")) {
        for (const DrawnCostume& costume : costumes) {
            if (costume.charaId != row.Int(0) || !costume.Talks()) continue;
            const Company::Member member{
                costume.charaId, NameColorOf(costume.look), costume.FaceHeight(), {}, costume.charaId < FirstMobId};
            // Keeps the last four digits of the costume's id. AddFigure does the reverse: member 7
            // and costume 12 give 70012.
            company.members.try_emplace(row.Text(1), member).first->second.costumes.insert(costume.Id() % 10000);
        }
    }
    return company;
}

// "ball X Y SCALE" or "NAME COSTUME FACE POSE X Y SCALE".
void AddFigure(Svg& still, const std::string& figure, const Company& company,
               const std::vector<DrawnCostume>& costumes) {
    const auto words = SplitWords(figure);
    const bool isBall = !words.empty() && words[0] == "ball";
    // An empty figure is not a ball, so it fails here too, before any word is read by its index.
    if (words.size() != (isBall ? 4 : 7)) Throw("\"{}\" has the wrong number of words", figure);
    // Counts from the end, where both forms have the same three numbers: 3 is X, 2 is Y and 1 is
    // the scale. In "ball 640 300 0.5" the scale of 0.5 gives the glow a radius of 55.
    const auto last = [&](size_t back) { return ParseFloat(words[words.size() - back]); };
    const Vec2 at(last(3), last(2));
    if (isBall) {
        still.Disc(at, 110 * last(1), Paint::Glow(Palette::White, 0.8f)).Add(DrawBall(), at, last(1), 20);
        return;
    }
    if (!company.members.contains(words[0])) Throw("there is nobody called \"{}\"", words[0]);
    if (!StillPoses.contains(words[3])) Throw("there is no pose \"{}\"", words[3]);
    const auto costume = std::ranges::find(costumes, company.members.at(words[0]).id * 10000 + Words::Costume(words[1]),
                                           &DrawnCostume::Id);
    if (costume == costumes.end()) Throw("{} has no such costume", words[0]);
    const Face face{static_cast<Expression>(Words::Expression(words[2])), true};
    still.Add(DrawMember(costume->look, costume->outfit, face, StillPoses.at(words[3])), at, last(1), StillTilt);
}

// Column positions in stories/stills.tsv, so their order must match the table's.
enum StillColumn { StillId, StillWord, StillPlace, StillLight, StillFigures };

// A tilted view, rays of light and a bright rim set a still apart from an ordinary scene.
Svg DrawStill(const SourceRow& row, const Company& company, const std::vector<DrawnCostume>& costumes) {
    const Light light{Words::Light(row.Text(StillLight))};
    const Rgb shine = light == Light::Evening ? 0xffe2a8 : Palette::White;
    const Vec2 source(PlaceSize.x * 0.82f, -40);
    Svg still;
    // Later shapes cover earlier ones: the place, the wash and the rays lie behind the figures,
    // the rim and the sparkles in front of them.
    still.Add(DrawPlace(Place{Words::Place(row.Text(StillPlace))}, light), {-240, -20}, 1.4f, StillTilt);
    still.Box(0, 0, PlaceSize.x, PlaceSize.y, Paint::Vertical(shine, shine, 0.05f, 0.3f));
    // Eight rays, starting at 150, 167 and so on up to 269 degrees, each 7 degrees wide with a gap
    // of 10 before the next.
    for (int degrees = 150; degrees < 270; degrees += 17)
        still.Polygon({source, source + Polar(degrees, 1400), source + Polar(degrees + 7, 1400)}, Paint(shine, 0.16f));
    still.Disc(source, 420, Paint::Glow(shine, 0.8f));
    for (const std::string& figure : Split(row.Text(StillFigures), '|')) AddFigure(still, figure, company, costumes);
    // The strokes are centred on the picture's edge, so only their inner halves show. All four
    // overlap in the outer 7 units, and the rim fades inwards in steps until it ends at 45.
    for (const float width : {90, 60, 34, 14})
        still.Stroke(Shape::Box(0, 0, PlaceSize.x, PlaceSize.y, 12), Paint(shine, 0.22f), width);
    return still.Add(DrawSparkles(PlaceSize, 14, shine, row.Int(StillId)));
}

// Also enters each still's word and id in `company`, which the screenplays are compiled against,
// so it has to run before them.
void AddStills(const Sources& sources, Plan& plan, Company& company, const std::vector<DrawnCostume>& costumes) {
    for (const SourceRow& row : sources.Rows("stories/stills.tsv")) {
        const std::string name = StillName(row.Int(StillId));
        if (!company.stills.emplace(row.Text(StillWord), row.Int(StillId)).second) row.Fail("the name is taken");
        try {
            const Svg still = DrawStill(row, company, costumes);
            plan.AddPicture(Category::Cg, "cg_" + name, still.Document(PlaceSize), {.opaque = true});
            // The same drawing, scaled by the ratio of the widths alone, so it fits the thumbnail
            // exactly only while PlaceSize is 16:9 as well.
            plan.AddPicture(Category::Cg, "thumb_" + name,
                            still.Document(ThumbnailSize, PlaceSize / 2.0f, ThumbnailSize.x / PlaceSize.x),
                            {.opaque = true});
        } catch (const std::exception& error) {
            // The drawing helpers do not know which row they work for, so their message is passed
            // on through the row.
            row.Fail(error.what());
        }
    }
}

}  // namespace

void StoriesStep(const Sources& sources, Plan& plan) {
    const auto costumes = ReadCostumes(sources);
    Company company = Gather(sources, costumes);
    AddStills(sources, plan, company, costumes);

    std::string releases = "scenario_id\trelease_cg\n";
    for (const std::string& file : sources.List("stories", ".txt")) {
        // Only the part before the first underscore counts: "0012_arrival.txt" has id 12, and its
        // assets are named "00000012".
        const auto id = TryParseInt(Split(std::filesystem::path(file).stem().string(), '_').front());
        if (!id) throw SourceError(file, 1, "the file's name must begin with its scenario id");
        const Scenario scenario = CompileScreenplay(file, sources.Read(file), company);
        const std::string name = fmt::format("{:08}", *id);
        plan.AddAsset(Category::Adv, "adv-script/" + name, TextAsset(name + ".txt", scenario.script));
        plan.AddAsset(Category::Adv, "adv-script/" + name, TextAsset(name + "_data.txt", scenario.manifest));
        // A scenario that shows no stills gets no row. One with id 12 that shows stills 3 and 5
        // gets "12", a tab and "3,5", with the id unpadded, unlike in the asset names.
        if (!scenario.stills.empty()) releases += fmt::format("{}\t{}\n", *id, fmt::join(scenario.stills, ","));
    }
    plan.AddTable("m_scenario_cg.tsv", releases);
}

}  // namespace Orvane::Content
