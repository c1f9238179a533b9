/*
 * Builds the marks that lie on an object's picture and sets what they show. The widget helpers
 * make one part each and hand it back for the caller to place. A skill's frame works in two steps:
 * Build creates both rims and the full set of stars once, and SetSkill then just switches them on
 * and off. Build therefore has to run first, and one frame can serve one skill after another.
 */
#include "ui/objects/object_marks.h"

#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "master/tables/skill_tables.h"

namespace Orvane::View {
namespace {

constexpr float PictureRadius = 12;
constexpr int MostStars = 5;

Built<Node> SkillRim(Node& parent, std::string name, std::string kind, Color color) {
    const ShapeStyle style{.fill = Colors::Clear, .radii = PictureRadius, .borderWidth = 4, .borderColor = color};
    const auto rim = kit::Box(parent, std::move(name), style).Fill().PassThrough();
    const auto tag = kit::Box(rim, "Tag", color, 10).Dock(Anchor::TopLeft, {84, 22}).PassThrough();
    kit::Label(tag, "Kind", kit::Strong.Sized(14).In(kit::White), std::move(kind)).Fill().Centered();
    return Place(rim);
}

}  // namespace

Shared<Sprite> DefaultObjectBackground() { return kit::BuiltInSprite("Textures/icon_bg"); }
Shared<Sprite> DefaultCostumeBackground() { return kit::BuiltInSprite("Textures/icon_bg_costume"); }

void ShowSprite(Image& image, Shared<Sprite> sprite) {
    // The test has to come before the move below; after it, the colour would be chosen from a
    // moved-from pointer.
    image.SetColor(sprite ? Colors::White : Colors::Clear);
    image.SetSprite(std::move(sprite));
}

Built<Image> RoundedPicture(Node& parent, std::string name) {
    const auto picture = kit::Backdrop(parent, std::move(name));
    picture->SetCornerRadii(PictureRadius);
    return picture;
}

Built<Node> CGMark(Node& parent) {
    return Place(kit::Chip(parent, "CGMark", "CG", kit::Violet).Dock(Anchor::TopLeft, {36, 22}, {4, 4}));
}

Built<Text> StateBand(Node& parent, std::string text) {
    const auto band = kit::Box(parent, "State", kit::Navy.WithAlpha(0.82f), {0, PictureRadius}).FillBottom(26);
    const auto label = kit::Label(band.PassThrough(), "Text", kit::Small.Bold().In(kit::White), std::move(text));
    return {*label.Fill({4, 0}).Centered(), band};
}

void SkillFrameView::Build(Node& root) {
    Place(root).Fill();
    _fieldObject = SkillRim(root, "Field", "フィールド", kit::Grass);
    _benchObject = SkillRim(root, "Bench", "ベンチ", kit::Amber);
    // Down the left side, since the lower edge belongs to the state line.
    const auto stars = kit::Column(root, "Stars", 0).FillLeft(20, {5, 24, 0, 0});
    for (int i = 0; i < MostStars; ++i) {
        // The cell is 15 high but the mark 24, so neighbouring stars overlap and five take up 75.
        const auto star = stars.GetNode().AddChild("Star").Size(20, 15);
        kit::Label(star, "Mark", kit::Strong.Sized(14).Outlined(kit::Sun), "★").Size(24, 24).Centered();
        _starObjects.push_back(star);
    }
}

void SkillFrameView::SetSkill(const Master::MasterSkillRecord& skill) {
    SetActive(skill.IsFieldSkill() || skill.IsBenchSkill());
    _fieldObject->SetActive(skill.IsFieldSkill());
    _benchObject->SetActive(skill.IsBenchSkill());
    // The index counts up with each star, so a rarity of 3 lights elements 0, 1 and 2; 0 lights
    // none, and more than 5 lights no more than the five.
    for (int i = 0; const Ref<Node>& star : _starObjects) star->SetActive(i++ < skill.Rarity);
}

}  // namespace Orvane::View
