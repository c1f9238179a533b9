/*
 * Fills one row of the dialog of obtained objects. Each Set method turns the holding before and
 * after into a name and a list of result lines, and hands both to Show, which sets the texts,
 * starts the icon and fits the row's height to the number of lines. Costumes and skills first get
 * a line or two for each copy from CopyLines, then the gains in their values. Initialize has to
 * come before the Set methods, because Show runs the icon's routine on the owner kept there.
 */
#include "ui/results/result_get_object_view.h"

#include <fmt/ranges.h>

#include "assets/pictures.h"
#include "core/objects/object_pictures.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/text.h"
#include "master/tables/costume_tables.h"
#include "ui/objects/object_marks.h"
#include "util/string_utility.h"

namespace Orvane::View {
namespace {

using Domain::Costume;
using Domain::RewardObject;
using Domain::Skill;
using Lines = std::vector<std::string>;

// Begins with a line break so that it can be appended to a name. With the break in its middle the
// whole text takes three lines, which is the count SetCostumeData gives to Show.
constexpr const char* NotJoinedNote =
    "\n<size=16><color=#FF7559FF>※入部していない部員です。\nメインストーリーを進めて入部させてください。</color></"
    "size>";

std::string NameText(ObjectType type, int id, int getNum) {
    return RewardObject::getObjectNameText(type, id, getNum, -1);
}

std::string ChangeText(int beforeNum, int afterNum) {
    using Halvery::StringUtility::getValueCommaStr;
    return fmt::format("{} → <color=yellow>{}</color>", getValueCommaStr(beforeNum), getValueCommaStr(afterNum));
}

// What became of each obtained copy of a costume or skill.
template <class Model>
Lines CopyLines(const Shared<Model>& before, const Model& after, int getNum, int duplicateMax) {
    // With a maximum of 5, a new object got three times gives the line for a new one, then +1 and
    // +2. One held at +4 and got twice gives +5, then the line for a full one.
    Lines lines;
    if (!before) lines.emplace_back("新規獲得！");
    int count = before ? before->DuplicateCount() : 0;
    // The first copy of a new object is the object itself, so strengthening begins with the
    // second. For one already held, the first copy strengthens it.
    for (int copy = before ? 1 : 2; copy <= getNum; ++copy, ++count) {
        // `count` is what the object had before this copy, so the line shows one more. It goes on
        // rising past the maximum, and each further copy ends in the branch below.
        if (count < duplicateMax) {
            lines.push_back(fmt::format("<color=yellow>+{0}</color>に強化！", count + 1));
            continue;
        }
        lines.emplace_back("最大強化済み。");
        // A surplus copy can thus take two lines, and both count towards the height of the row.
        if (after.IsDuplicateRewardObject()) lines.emplace_back("アイテムが送られました！");
    }
    return lines;
}

struct CostumeValues {
    std::array<int, 4> statuses{};
    int wazaPercent = 0, orvane = 0;
};

CostumeValues ValuesOf(const Costume& costume) {
    return {{costume.ShootBase(), costume.DribbleBase(), costume.PassBase(), costume.DefenseBase()},
            costume.WazaPercent(),
            costume.Orvane()};
}

// The values from which the gains of a new costume are counted. `orvane` is not given and stays 0,
// so the whole value of a new costume shows as a gain. Both table entries are read without a
// check, so the costume and its waza must exist.
CostumeValues MasterValuesOf(int costumeId) {
    const auto costume = Domain::Tables().MasterCostume()->Find(costumeId);
    return {{costume->shoot, costume->dribble, costume->pass, costume->defense},
            Domain::Tables().MasterWaza()->Find(costume->wazaId)->Rate};
}

void AddParamUpCostumeText(Lines& lines, const Shared<Costume>& before, const Costume& after) {
    const CostumeValues base = before ? ValuesOf(*before) : MasterValuesOf(after.CostumeId()), now = ValuesOf(after);
    const auto addGain = [&](std::string_view name, int gain, std::string_view unit = "") {
        // Drops what has not risen, so callers can pass every difference as it is.
        if (gain > 0) lines.push_back(fmt::format("{}が{}{}アップ！", name, gain, unit));
    };
    std::array<int, 4> gains{};
    std::ranges::transform(now.statuses, base.statuses, gains.begin(), std::minus());
    // Four equal gains become one line: 10, 10, 10, 10 gives a single line of 10, while 10, 0, 10,
    // 10 gives three lines, each with its status. Four zeros also come here, and addGain drops
    // them.
    if (std::ranges::count(gains, gains.front()) == std::ssize(gains)) {
        addGain("パラメータ", gains.front());
    } else {
        // The names go by index, so ValuesOf and MasterValuesOf must both keep the order of
        // StatusLooks.
        for (size_t i = 0; i < gains.size(); ++i) addGain(StatusLooks.at(i).name, gains.at(i));
    }
    addGain("技発動率", now.wazaPercent - base.wazaPercent, "%");
    addGain("オルヴァネ値", now.orvane - base.orvane);
}

void AddParamUpSkillText(Lines& lines, const Shared<Skill>& before, const Skill& after) {
    // A new skill is compared with one made from its id alone. Five significant digits hide the
    // noise of the subtraction: 2.2000003 is written as 2.2.
    const float gain = after.SkillValue() - (before ? *before : Skill(after.SkillId())).SkillValue();
    // The difference of two floats has fewer good digits than either.
    if (gain > 0)
        lines.push_back(fmt::format("スキル効果が{:.5g}{}アップ！", gain, after.IsCalcTypeMultiply() ? "%" : ""));
}

}  // namespace

void ResultGetObjectView::Initialize(Component& owner) {
    _owner = owner;
    // Stops the load left from an earlier use, so that a row used again does not get the icon of
    // its last object.
    Cleanup();
}

void ResultGetObjectView::SetCurrencyData(ObjectType type, int beforeNum, int afterNum, int getNum) {
    Show(type, 0, NameText(type, 0, getNum), {ChangeText(beforeNum, afterNum)});
}

void ResultGetObjectView::SetItemData(ObjectType type, int id, int beforeNum, int afterNum, int getNum) {
    Lines lines{ChangeText(beforeNum, afterNum)};
    // What did not fit is seen from the holdings alone: going from 95 to 99 after getting 10 is a
    // rise of 4, less than 10, so the note is added.
    if (afterNum - beforeNum < getNum) lines.emplace_back("(所持上限を超えた分はポストへ送られました)");
    Show(type, id, NameText(type, id, getNum), lines);
}

void ResultGetObjectView::SetCostumeData(const Shared<Costume>& beforeCostume, const Costume& afterCostume,
                                         int getNum) {
    Lines lines = CopyLines(beforeCostume, afterCostume, getNum, Costume::DUPLICATE_MAX);
    AddParamUpCostumeText(lines, beforeCostume, afterCostume);
    const bool isMember = Domain::Store().CharaList()->IsChara(afterCostume.CharaId());
    Show(ObjectType::Costume, afterCostume.CostumeId(), afterCostume.BaseName() + (isMember ? "" : NotJoinedNote),
         lines, isMember ? 1 : 3);
}

void ResultGetObjectView::SetSkillData(const Shared<Skill>& beforeSkill, const Skill& afterSkill, int getNum) {
    Lines lines = CopyLines(beforeSkill, afterSkill, getNum, afterSkill.DuplicateMax());
    AddParamUpSkillText(lines, beforeSkill, afterSkill);
    Show(ObjectType::Skill, afterSkill.SkillId(), afterSkill.MasterSkill()->Name, lines);
}

void ResultGetObjectView::SetPostData(ObjectType type, int id, int getNum) {
    // A skill is named without its number. The list of results is empty, so the row has only its
    // icon and name.
    Show(type, id, type == ObjectType::Skill ? RewardObject::getObjectName(type, id) : NameText(type, id, getNum), {});
}

void ResultGetObjectView::Show(ObjectType type, int id, std::string name, const Lines& resultLines, int nameLines) {
    // The routine runs on the owner and not on this row, so the handle is kept for Cleanup to stop
    // it.
    _assetLoadCoroutine = _owner->StartRoutine(LoadAsset(type, id));
    _contentText->SetText(std::move(name));
    _resultText->SetText(fmt::format("{}", fmt::join(resultLines, "\n")));
    // Counts the entries and not the breaks in the text, so an entry must be a single line.
    FitHeight(static_cast<int>(resultLines.size()), nameLines);
}

Routine ResultGetObjectView::LoadAsset(ObjectType objectType, int objectId) {
    using Category = Core::ItemAssetManager::ItemCategory;
    if (objectType == ObjectType::Item || objectType == ObjectType::RoomItem) {
        const Category category = objectType == ObjectType::Item ? Category::Item : Category::RoomItem;
        co_await Core::Pictures::ShowItem(_iconImage, category, objectId, ImageSize::Format::S);
    } else {
        // The reward is given a count of 1 whatever number was obtained, since the row's name
        // deals with the number.
        co_await Core::LoadRewardIcon({objectType, objectId, 1}, Core::Pictures::Into(_iconImage), false);
    }
}

}  // namespace Orvane::View
