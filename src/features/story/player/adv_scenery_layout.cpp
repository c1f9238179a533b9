/*
 * Builds the nodes for the background, the characters' layers, the still and the coloured panels,
 * and describes how each effect looks. The effects come separately: SetImage needs their shared
 * picture, and makes one emitter for each look in the order by which ScriptEffect counts its
 * types. The still and the panels begin with an alpha of 0, until a command shows them.
 */
#include "config/adv_sheets.h"
#include "engine/animation/particles.h"
#include "features/story/player/adv_chara_group_controller.h"
#include "features/story/player/adv_scenery.h"
#include "features/story/script/adv_script.h"
#include "kit/kit.h"
#include "ui/bust_up/shaker.h"

namespace Orvane::View::Adv {
namespace {

// The background reaches past the screen, so that a shake shows no edge.
constexpr float BackgroundOverscan = 1.06f;

struct EffectLook {
    // Of the emitter, from the position that a script gives.
    Vec2 offset;
    // SetImage fills in the sprite and playsOnEnable, so the looks leave them out.
    ParticleOptions options;
};

// In the order of AdvEffect.
std::vector<EffectLook> EffectLooks() {
    using namespace kit;
    // clang-format off
    return {
        {{160, 320}, {.isLooping = true, .rate = 7, .area = {1400, 20}, .lifetime = {6, 8}, .size = {16, 30},
                      .speed = {110, 190}, .direction = {215, 250}, .spin = {-140, 140}}},
        {{0, 60}, {.colors = {White, Sun}, .isLooping = true, .burst = 6, .rate = 14, .area = {420, 380},
                   .lifetime = {0.6f, 1.1f}, .size = {20, 56}, .speed = {5, 30}, .spin = {-40, 40}}},
        {{60, 360}, {.colors = {Ice}, .isLooping = true, .rate = 110, .area = {1240, 40}, .lifetime = {1, 1.2f},
                     .size = {60, 110}, .speed = {900, 1200}, .direction = {259, 261}, .spin = {0, 0},
                     .rotation = {-10, -10}}},
        {{0, 0}, {.colors = {White, Sun}, .duration = 0.1f, .burst = 22, .lifetime = {0.35f, 0.7f}, .size = {28, 72},
                  .speed = {400, 1000}, .drag = 3}},
        {{0, 310}, {.colors = {Sun, Sky, Coral, Grass, Pink}, .isLooping = true, .rate = 30, .area = {1100, 20},
                    .lifetime = {3.5f, 5}, .size = {14, 24}, .speed = {120, 220}, .direction = {250, 290},
                    .spin = {-360, 360}}},
        {{0, 0}, {.colors = {White, Sun}, .isLooping = true, .burst = 8, .rate = 5, .area = {1024, 520},
                  .lifetime = {2.5f, 4.5f}, .size = {24, 84}, .speed = {8, 26}, .direction = {50, 130}}},
    };
    // clang-format on
}

}  // namespace

void AdvBgGroupController::Build(Node& root) {
    // A scale of 1.06 leaves 3% to spare on each side, which is 30 units on a screen 1000 wide. A
    // stronger shake needs a larger scale.
    _image = kit::Backdrop(root).Scaled(BackgroundOverscan);
    _shaker = root.Add<Shaker>(Callback<Vec2>(this, [this](Vec2 offset) { GetNode().SetAnchoredPosition(offset); }));
}

void AdvCharaGroupController::Build(Node& root) {
    // The limit is included, so that each priority up to CloseUpPriority is the index of its own
    // parent.
    for (int priority = 0; priority <= CloseUpPriority; ++priority)
        _priorityParent.push_back(root.AddChild(fmt::format("Priority{}", priority)));
}

void AdvCgGroupController::Build(Node& root) {
    _image = kit::Backdrop(root, "Picture");
    _image->SetBlend(Blend::NeutralGray);
    ScriptHideCG();
}

// The looks, the cells of the sheet and AdvEffectNames must keep the same order. The type counts
// from 1 for the cell and is lowered by 1 for the name, where it also moves on. To be called once,
// as each call appends a whole set of emitters.
void AdvEffectGroupController::SetImage(const Shared<Sprite>& sheet) {
    for (int type = 1; auto& [offset, options] : EffectLooks()) {
        options.sprite =
            MakeShared<Sprite>(Sprite{.texture = sheet->texture, .uv = AdvEffectSheet.UvOf(type), .size = Vec2(1)});
        // An effect waits for ScriptEffect to call Play.
        options.playsOnEnable = false;
        // There are two nodes because a script moves the parent while the emitter keeps the offset
        // of its look. With a position of (100, 0) and an offset of (0, 60), it sits at (100, 60).
        Node& parent = GetNode().AddChild(std::string(AdvEffectNames.at(type++ - 1)));
        _emitters.push_back(parent.AddChild("Emitter").At(offset.x, offset.y).With<ParticleEmitter>(options));
    }
}

void AdvFadeFlashGroupController::Build(Node& root) {
    // The panel begins clear, so the first fade starts from an alpha of 0, and it lets touches
    // through to what lies below.
    _panel = root.AddChild("Panel").Fill().With<Image>().Colored(Colors::Clear).PassThrough();
}

}  // namespace Orvane::View::Adv
