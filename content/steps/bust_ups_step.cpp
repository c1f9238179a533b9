// The bust-ups that talk: for each costume a body without features, the faces to lay over it, and where they go.
#include "content/builder/plan.h"
#include "content/steps/costumes.h"

namespace Orvane::Content {
namespace {

// Shown at a scale of 0.65, the body fills the height of the canvas. The centre is in the member drawing's space.
constexpr Vec2 BodySize(720, 900), FaceSize(220, 200), FaceCenter(0, 30);
const PictureOptions Options{.density = 1.2f};

// A face's number is ten times its expression plus one of these. Blinking relies on half-closed being closed + 3.
struct Frame {
    int number;
    bool isMouthOpen;
    Eyelids eyelids;
};
constexpr Frame Frames[]{{0, false, Eyelids::Open}, {1, false, Eyelids::Closed}, {4, false, Eyelids::Half},
                         {2, true, Eyelids::Open},  {3, true, Eyelids::Closed},  {6, true, Eyelids::Half}};

std::vector<Asset> FacesOf(const Look& look) {
    std::vector<Asset> faces;
    for (int expression = 0; expression < ExpressionCount; ++expression) {
        for (const Frame& frame : Frames) {
            const Svg face = DrawFace(look, {static_cast<Expression>(expression), frame.isMouthOpen, frame.eyelids});
            faces.push_back(PictureAsset(fmt::format("face_{:03}.png", 10 * expression + frame.number),
                                         face.Document(FaceSize, FaceCenter, 1), Options));
        }
    }
    return faces;
}

}  // namespace

void BustUpsStep(const Sources& sources, Plan& plan) {
    std::map<int, std::vector<Asset>> faces;
    std::string positions = "Costume_id\toffsetX\toffsetY\n";
    for (const DrawnCostume& costume : ReadCostumes(sources)) {
        if (!costume.Talks()) continue;
        const Look& look = costume.look;
        const Vec2 center = FaceCenter + Vec2(0, costume.FaceHeight());
        const std::string bundle = fmt::format("chara/{:05}/{:02}_{:02}", costume.charaId, costume.month, costume.no);
        const Svg body = DrawMember(look, costume.outfit, std::nullopt, look.pose);
        plan.AddAsset(Category::Adv, bundle, PictureAsset("base.png", body.Document(BodySize, center, 1), Options));

        if (!faces.contains(costume.charaId)) faces[costume.charaId] = FacesOf(look);
        for (const Asset& face : faces[costume.charaId]) plan.AddAsset(Category::Adv, bundle, face);
        positions += fmt::format("{}\t0\t{}\n", costume.Id(), costume.FaceHeight());
    }
    plan.AddTable("m_adv_face_pos.tsv", positions);
}

}  // namespace Orvane::Content
