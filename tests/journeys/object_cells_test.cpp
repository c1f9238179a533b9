// The cells that show one object, the member details, and the event bonuses on both.
#include "base/strings.h"
#include "core/objects/object_pictures.h"
#include "core/objects/object_sprite.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/reward/item.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/text.h"
#include "features/gacha/gacha_contents_view.h"
#include "master/tables/all_tables.h"
#include "tests/journeys/object_views_fixture.h"
#include "ui/lists/detail_panel.h"
#include "ui/members/chara_detail_long_press.h"
#include "ui/members/chara_detail_pop_up_view.h"
#include "ui/objects/common_object_view.h"
#include "ui/objects/object_detail.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/skill_special_controller.h"
#include "util/string_utility.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View;
using Domain::RewardObject;
using Domain::Store;
using Domain::Tables;
using Type = ObjectType;

// Fills the views that show one object and reads back what the player would see: texts, sprites,
// sounds and the scene a tap leads to. Two sweeps push the rows of the master tables through a
// single reused cell or slot, while other tests prepare a few objects with known holdings. State
// comes first, through the server's account, the store or the event specials, and the view is
// filled after it, since the expected texts depend on both. The last two tests join a held icon to
// its pop-up and follow the choice made there.
class ObjectCells : public ObjectViewsTest {
protected:
    Built<ObjectDetail> NewCell() { return screen->Create<ObjectDetail>("Cell"); }
    // The path is dereferenced at once, so it must name a child that exists and holds an Image.
    // The sprite itself may be null, which is how a test tells that no picture has arrived.
    static Shared<Sprite> SpriteAt(Node& cell, const char* path) {
        return cell.FindChild(path)->Get<Image>().GetSprite();
    }
};

// The kinds in the first list are shown with id 0, the others with the ids of their own table's
// rows. The callback runs within the loops, so it may capture a test's locals by reference. A kind
// without a line here is left out of both sweeps.
void ForEveryObjectOfTheTables(const std::function<void(Type, int)>& show) {
    for (const Type type : {Type::SStar, Type::MP, Type::EMP, Type::ExchangePoint}) show(type, 0);
    for (const auto& row : Tables().MasterCostume()->FindAll()) show(Type::Costume, row->costumeId);
    for (const auto& row : Tables().MasterSkill()->FindAll()) show(Type::Skill, row->SkillId);
    for (const auto& row : Tables().MasterItem()->FindAll()) show(Type::Item, row->item_id);
    for (const auto& row : Tables().MasterRoomItem()->FindAll()) show(Type::RoomItem, row->RoomItemId);
    for (const auto& row : Tables().MasterRecoveryItem()->FindAll()) show(Type::RecoveryItem, row->item_id);
    for (const auto& row : Tables().MasterKeyItem()->FindAll()) show(Type::KeyItem, row->item_id);
}

TEST_F(ObjectCells, EveryObjectOfTheTablesFitsTheLargeCell) {
    const auto cell = NewCell();
    ForEveryObjectOfTheTables([&](Type type, int id) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << id);
        cell->SetObject(type, id, 999'999, false);
        EXPECT_THAT(game.Blemishes(), IsEmpty());
        EXPECT_THAT(game.Clashes(), IsEmpty());
    });
}

// Where a description is broken by a count of characters, every line it comes to holds more than a word's end: the
// exchange's detail breaks it as one text, its line feeds counted among the characters; the item screen and the book
// break each of its lines at the same count; the large cell each line at its own.
TEST_F(ObjectCells, NoDescriptionBrokenByACountLeavesALineOfAWordsEnd) {
    const auto cell = NewCell();
    const Text& shown = cell->GetNode().FindDescendant("Top")->Get<Text>();
    // Decoded, so that size() counts characters and not bytes: a single kana takes three bytes in
    // UTF-8 and would pass the check for more than two on its own.
    const auto lines = [](const std::string& text) {
        std::vector<std::u32string> lines;
        for (const std::string& line : Split(text, '\n')) lines.push_back(Utf8::Decode(line));
        return lines;
    };
    const auto check = [&](Type type, int id) {
        const std::string description = RewardObject::getObjectText(type, id);
        SCOPED_TRACE(description);
        cell->SetObject(type, id, 1, false);
        const std::string asOneText = Halvery::StringUtility::LineBreakString(description, DetailPanel::WrapLength);
        // Three ways of breaking go through one check, and three characters are the least a line
        // may have. With a count of 14, say, a text of 29 characters would end in a line of one
        // and fail.
        for (const std::string& broken : {asOneText, DetailPanel::Wrap(description), shown.GetText()})
            for (const std::u32string& line : lines(broken)) EXPECT_GT(line.size(), 2u) << broken;
        // A line feed of its own that the count does not end at cuts the line after it short.
        EXPECT_TRUE(description.find('\n') == std::string::npos || asOneText == description) << asOneText;
    };
    for (const auto& row : Tables().MasterItem()->FindAll()) check(Type::Item, row->item_id);
    for (const auto& row : Tables().MasterRoomItem()->FindAll()) check(Type::RoomItem, row->RoomItemId);
    for (const auto& row : Tables().MasterRecoveryItem()->FindAll()) check(Type::RecoveryItem, row->item_id);
    for (const auto& row : Tables().MasterKeyItem()->FindAll()) check(Type::KeyItem, row->item_id);
}

// A box gacha's slot tells the object with its description, at the size it is set in, and a costume's four values
// below it.
TEST_F(ObjectCells, EveryObjectOfTheTablesFitsABoxGachasSlot) {
    const auto slot = screen->Create<Gacha::GachaContentView>("Slot");
    const Text& description = slot->GetNode().FindChild("Description")->Get<Text>();
    ForEveryObjectOfTheTables([&](Type type, int id) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << id);
        slot->UpdateData({.objectType = static_cast<int>(type), .objectId = id, .objectNum = 999, .num = 999});
        slot->UpdateNum(999);
        // A frame passes before the checks, for they judge the slot as laid out with this object
        // and not with the one before.
        game.RunFrames(1);
        EXPECT_THAT(game.Blemishes(), IsEmpty());
        EXPECT_THAT(game.Clashes(), IsEmpty());
        // A laid size unlike the set one would mean that the text was resized to find room, so the
        // description has to fit at its full size.
        EXPECT_EQ(description.Laid().FontSize(), description.FontSize()) << description.GetText();
    });
}

TEST_F(ObjectCells, TheLargeCellTellsWhatTheUserHasMadeOfACostumeOrSkill) {
    // Two copies are granted and the cell then says +2, so the costume must be in the fixture's
    // account already; for one not yet held the first copy would be the acquisition and leave +1.
    // The skill's entry is written whole, in place of whatever stood there.
    Change([](Server::Context& context) {
        Server::Grant(context, {Type::Costume, 130000, 2});
        context.account.skills[101] = {.skillId = 101, .duplicateCount = 2};
    });
    SetSpecials({{.skillId = 101, .status = 1}}, {{.costumeId = Coat, .status = 1}, {.costumeId = Coat, .status = 3}});
    const auto grid =
        kit::Grid(*screen, "Cells", {.cellSize = ObjectDetail::CellSize, .spacing = Vec2(8)}).Size(952, 520);
    // Each call adds a new cell to the grid, so the picture at the end has all six side by side. A
    // cell is filled before its assets are asked for, and its texts are read last.
    const auto textsOf = [&](const std::function<void(ObjectDetail&)>& fill) {
        const auto cell = grid.GetNode().Create<ObjectDetail>("Cell");
        fill(*cell);
        cell->LoadAssetCoroutine(*owner, true);
        return TextsOf(cell);
    };

    EXPECT_THAT(textsOf([](auto& cell) { cell.SetObject(Type::Costume, Coat, 1, false); }),
                AllOf(IsSupersetOf({"CG", "技習得度MAXで「技」開放"}), Not(Contains(HasSubstr("確率")))));
    EXPECT_THAT(textsOf([](auto& cell) { cell.SetCostume(130000); }),
                AllOf(Contains(EndsWith("+2")), Contains(HasSubstr("22%の確率")), Not(Contains(HasSubstr("開放")))));
    EXPECT_THAT(textsOf([](auto& cell) { cell.SetCostume(20000); }), Contains("あと45で「技」開放"));
    EXPECT_THAT(textsOf([](auto& cell) { cell.SetObject(Type::Costume, KeeperKit, 1, false); }),
                AllOf(Contains("技なし"), Not(Contains(HasSubstr("開放")))));
    EXPECT_THAT(textsOf([](auto& cell) { cell.SetSkill(101); }),
                IsSupersetOf({"まっすぐな一撃+2", "ひろと　シュート", "自分のシュート値が45アップする", "フィールド"}));
    // The description is broken after 14 characters: the first two lines hold 14 each and the
    // third the remaining 6. The amount gets its thousands separator.
    EXPECT_THAT(textsOf([](auto& cell) { cell.SetObject(Type::Item, 3, 1200, false); }),
                IsSupersetOf({"1,200個", "ふたが閉まらないほどの大盛り\n弁当。オルヴァネ値がぐんと大\nきく上がる。"}));
    Look("object-details");
}

TEST_F(ObjectCells, ALatePictureLeavesARecycledCellAlone) {
    const auto cell = NewCell();
    cell->SetObject(Type::Chara, 2, 1, false);
    cell->LoadAssetCoroutine(*owner, false);
    // An assertion that ends the test, for if the picture were here already, the rest would prove
    // nothing about a late one.
    ASSERT_FALSE(cell->IsAssetLoaded());
    cell->SetObject(Type::KeyItem, 1, 1, false);
    // Time for the character's picture to come in. The key's own has not been asked for yet, so a
    // sprite found here could only be the late one, which the cell has to turn away.
    game.RunFrames(120);
    EXPECT_FALSE(SpriteAt(cell, "PictureArea/Picture"));

    cell->LoadAssetCoroutine(*owner, false);
    game.WaitUntil("the key's picture", [&] { return cell->IsAssetLoaded(); });
    // Only the amount differs from the object already shown, so the loaded picture must be kept
    // while the text goes from 1 to 5.
    cell->SetObject(Type::KeyItem, 1, 5, false);
    EXPECT_TRUE(cell->IsAssetLoaded());
    EXPECT_TRUE(game.Shows("5個"));
}

TEST_F(ObjectCells, ACostumeShowsTheDefaultBackgroundUntilTheListHandsOverItsOwn) {
    const auto loader = Core::ObjectSprite::CreateInstance();
    loader->Initialize(owner);
    const auto cell = NewCell();
    cell->SetObject(Type::Costume, Coat, 1, false);
    // Both callbacks take the sprite from the loader and hand it to the cell, the second by the
    // type, id and format it is called with. They hold cell and loader by reference, so both must
    // live until the pictures are in.
    cell->SetSpriteCostume(*loader, Coat, {owner, [&] { cell->SetSprite(loader->GetSprite(Type::Costume, Coat)); }},
                           {owner, [&](Type type, int id, ImageSize::Format format) {
                                cell->SetSpriteBack(loader->GetSprite(type, id, format));
                            }});
    EXPECT_EQ(SpriteAt(cell, "PictureArea/Back"), DefaultCostumeBackground());
    game.WaitUntil("both pictures", [&] { return cell->IsAssetLoaded(); });
    EXPECT_NE(SpriteAt(cell, "PictureArea/Back"), DefaultCostumeBackground());
}

TEST_F(ObjectCells, ATapSoundsOnceAndReachesOnlyTheListenersSinceTheLastInit) {
    const auto cell = NewCell();
    std::vector<int> taps;
    const Callback<ObjectDetail&> record(owner,
                                         [&](ObjectDetail& tapped) { taps.push_back(tapped.GetParamObject<int>()); });
    cell->AddListenerButton(record);
    // Drops the listener added above. Two more are added after it, so one tap gives two entries; a
    // third would mean that the first had survived.
    cell->InitListenerButton();
    cell->SetParamObject(7);
    cell->AddListenerButton(record);
    cell->AddListenerButton(record);
    game.Sounds().clear();
    game.Tap("@Cell");
    EXPECT_THAT(taps, ElementsAre(7, 7));
    EXPECT_THAT(game.Sounds(), ElementsAre("SE 1"));
}

TEST_F(ObjectCells, TheSmallViewsShowTheGivenAmountOrTheUsersOwn) {
    Store().CharaList()->GetChara(1)->SetFieldSkillId(104, 1);
    Store().ItemList()->UpdateItems({{.itemId = 1, .itemNum = 20}});
    SetSpecials({{.skillId = 104, .status = 1}}, {{.costumeId = Coat, .status = 2}});
    struct Case {
        RewardObject object;
        bool isUserHold;
        std::vector<std::string> texts;
    };
    // The flag turns 3 of item 1 into the 20 held, but MP shows the amount handed over even with
    // it set. The whole list of texts is compared in order, so a stray mark or a star too many
    // fails as well.
    const Case cases[] = {
        {{Type::Item, 1, 3}, false, {"3個"}},
        {{Type::Item, 1, 3}, true, {"20個"}},
        {{Type::MP, 0, 1500}, true, {"1,500Pt"}},
        {{Type::Costume, Kit, 1}, true, {"装備中"}},
        {{Type::Costume, Coat, 1}, true, {"CG"}},
        {{Type::Skill, 104, 1}, true, {"フィールド", "★", "★", "★", "★", "装備中"}},
        {{Type::Skill, 103, 1}, false, {"ベンチ", "★", "★"}},
    };
    const auto loader = Core::ObjectSprite::CreateInstance();
    loader->Initialize(owner);
    const auto panel = kit::Panel(*screen, "Panel").Fill(24);
    const auto cells = kit::Row(panel, "Cells", 8, Anchor::Center).FillTop(200);
    for (const auto& [object, isUserHold, texts] : cases) {
        const auto cell = cells.GetNode().Create<CommonObjectView>("Cell");
        cell->SetObject(object.objectType, object.objectId, object.objectNum, isUserHold);
        loader->Deliver(object.objectType, object.objectId, ImageSize::Format::Default,
                        {&*cell, &CommonObjectView::UpdateImage});
        EXPECT_EQ(TextsOf(cell), texts);
    }

    Node& details = kit::Row(panel, "Details", 24, Anchor::Center).FillBottom(320);
    const auto textsOf = [&](DetailImage& view, Type type, int id) {
        view.UpdateView(type, id, 3, true);
        loader->Deliver(type, id, ImageSize::Format::Normal, {&view, &DetailImage::UpdateImage});
        return TextsOf(view.GetNode());
    };
    EXPECT_THAT(textsOf(*details.Create<CostumeDetailImage>("Costume"), Type::Costume, Kit), ElementsAre("装備中"));
    EXPECT_THAT(textsOf(*details.Create<ItemDetailImage>("Item"), Type::Item, 1), ElementsAre("20個"));
    EXPECT_THAT(textsOf(*details.Create<SkillDetailImage>("Skill"), Type::Skill, 104), Contains("装備中"));
    Look("object-cells");
}

TEST_F(ObjectCells, TheBonusPanelSumsTheTeamsSkillsAndRoundsUpOnce) {
    constexpr int Add = 1, Multiply = 2, NotOwned = 9999;
    const auto hiroto = Store().CharaList()->GetChara(1);
    // Two field skills share the bonus, while the bench holds one the user does not own. Its
    // special would add 50, so a sum that counted it would be far off.
    hiroto->SetFieldSkillId(101, 1);
    hiroto->SetFieldSkillId(102, 2);
    hiroto->SetBenchSkillId(NotOwned);
    const auto special = [](int skillId, int status, int value, int calcType) {
        return WebAPI::MasterSkillSpecialResponse{
            .skillId = skillId, .status = status, .value = value, .calcType = calcType};
    };
    const auto story = Tables().MasterEventStory()->FirstWhere([](const auto& row) { return row.GetEMP > 0; });
    const auto panel = screen->Create<SkillSpecialController>("Panel");
    const Domain::Team& team = *Store().TeamList()->GetTeamByIndex(0);

    const int eventId =
        SetSpecials({special(101, 1, 1, Multiply), special(102, 1, 2, Multiply), special(NotOwned, 1, 50, Add)});
    Store().StoryUser()->UpdateNowStoryId(story->EventStoryId);
    panel->Setup(0, eventId, false, SkillSpecialController::NoEnemy);
    // The percentages are added first, 1 + 2 = 3, and the product is rounded up once. For a story
    // of 10 EMP that is (30 + 99) / 100 = 1, while rounding up each skill's share by itself would
    // give 2.
    const int bonus = (story->GetEMP * 3 + 99) / 100;
    EXPECT_THAT(TextsOf(panel), Contains(fmt::format("{}(+{})", story->GetEMP + bonus, bonus)));

    SetSpecials({special(101, 1, 10, Multiply), special(102, 1, 4, Add)});
    // This enemy id brings no EMP of its own, so the base is 0: 10% of it adds nothing, and the
    // flat 4 makes up the whole of 4(+4).
    panel->Setup(0, eventId, false, 9999);
    EXPECT_THAT(TextsOf(panel), Contains("4(+4)"));
    panel->Setup(team, true);
    EXPECT_THAT(TextsOf(panel), ElementsAre(_, "EMP", "+10%", "+4"));
    game.Look("special-panel");

    // Both skills are still equipped; what rules them out is their status, 2 and 99 in place of 1.
    SetSpecials({special(101, 2, 10, Add), special(102, 99, 10, Add)});
    panel->Setup(team, true);
    EXPECT_THAT(TextsOf(panel), IsEmpty());
}

class MemberDetails : public ObjectViewsTest {
protected:
    // The body runs after the members below have been built, so both ends of the link exist
    // although they are declared further down.
    MemberDetails() { icon->SetPopUp(popUp); }

    Ref<CharaDetailLongPress> icon = screen->Create<CharaDetailLongPress>("Member");
    Ref<CharaDetailPopUpView> popUp = screen->Create<CharaDetailPopUpView>("Details");
};

TEST_F(MemberDetails, OnlyAFullHoldOnAnOwnedMemberOpensThem) {
    // Ten frames are too short even for member 2, whose pop-up opens after sixteen further down.
    // The others are held for thirty, which is long enough, so they must fail for who they are and
    // not for the length of the hold.
    for (const auto& [charaId, frames] : {std::pair(2, 10), {0, 30}, {10000, 30}, {Stranger, 30}}) {
        icon->Initialize(charaId);
        game.Hold("@Member", frames);
        game.RunFrames(20);
        EXPECT_FALSE(popUp->IsShown()) << charaId;
    }
    icon->Initialize(2);
    game.Hold("@Member", 16);
    game.WaitForText("あと45で「技」開放");
    game.Sounds().clear();
    game.Tap("ＯＫ");
    EXPECT_THAT(game.Sounds(), ElementsAre("SE 7", "SE 2"));

    game.Hold("@Member", 16);
    game.Tap("スキル変更");
    game.WaitForScene(SceneName::Skill);
    EXPECT_EQ(SceneArgument(SceneArg::Skill_CharaId), 2);
}

TEST_F(MemberDetails, TwoMembersStandSideBySideAndTheChoiceCountsOnce) {
    Change([](Server::Context& context) {
        for (const int skillId : {1302, 1303, 1304}) Server::Grant(context, {Type::Skill, skillId, 3});
        Server::Grant(context, {Type::Costume, 130801, 11});
    });
    SetSpecials({{.skillId = 1304, .status = 1}});
    const auto captain = Store().CharaList()->GetChara(13);
    captain->UpdateCostume(130801);
    captain->SetFieldSkillId(1304, 1);
    captain->SetFieldSkillId(1302, 2);
    captain->SetBenchSkillId(1303);
    Store().CharaList()->GetChara(2)->SetFieldSkillId(9999, 1);
    Core::Pictures::ShowCharaIcon(icon->Icon(), 13);
    // GetSprite below takes whatever the icon has at that moment, so its picture needs time to
    // load first.
    game.RunFrames(60);

    int changes = 0;
    popUp->SetCharaDetailWindow(13, icon->Icon()->GetSprite(), {});
    popUp->SetCharaDetailButtonText("このままにする");
    // The second member comes without a sprite. The callback closes the pop-up itself, so the view
    // must bear being closed from within its own button's handler.
    popUp->SetContrastCharaDetailWindow(2, nullptr, {owner, [&] {
                                                         ++changes;
                                                         popUp->UpdatePopUp(false);
                                                     }});
    popUp->SetContrastCharaDetailButtonText("変更する");
    popUp->UpdatePopUp(true);
    game.Look("member-details");
    EXPECT_TRUE(game.Shows(std::to_string(captain->Defense())));
    EXPECT_FALSE(game.Shows("スキル変更"));
    game.Tap("変更する");
    // The button is dead from the first tap on, before the frames of closing have passed, so a
    // quick second tap cannot count another change.
    EXPECT_FALSE(game.CanTap("変更する"));
    game.RunFrames(5);
    EXPECT_FALSE(popUp->IsShown());
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Orvane::Testing
