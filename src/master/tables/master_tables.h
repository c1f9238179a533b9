// Every master table behind one object, each read and parsed when it is first asked for. This header only names the
// table classes: include the *_tables.h of the topic you use.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/shared.h"

// Accessor, class, file.
#define ORVANE_MASTER_TABLES(TABLE)                                                                               \
    TABLE(MasterAdvFacePos, MasterAdvFacePos, "m_adv_face_pos.tsv")                                               \
    TABLE(MasterChallenge, MasterChallenge, "m_challenge.tsv")                                                    \
    TABLE(MasterChallengeText, MasterChallengeText, "m_challenge_text.tsv")                                       \
    TABLE(MasterChara, MasterChara, "m_chara.tsv")                                                                \
    TABLE(MasterCharaOrvaneParameter, MasterCharaOrvaneParameter, "m_chara_orvane_parameter.tsv")                 \
    TABLE(MasterCharaParameter, MasterCharaParameter, "m_chara_parameter.tsv")                                    \
    TABLE(MasterCharaProfile, MasterCharaProfile, "m_chara_profile.tsv")                                          \
    TABLE(MasterClubroomCharaSerif, MasterClubroomCharaSerif, "m_clubroom_chara_serif.tsv")                       \
    TABLE(MasterCostume, MasterCostume, "m_costume.tsv")                                                          \
    TABLE(MasterCostumeOrvaneRate, MasterCostumeOrvaneRate, "m_costume_orvane_rate.tsv")                          \
    TABLE(MasterCueDataBGM, MasterCueDataBGM, "m_cuedata_bgm.tsv")                                                \
    TABLE(MasterCueDataSE, MasterCueDataSE, "m_cuedata_se.tsv")                                                   \
    TABLE(MasterCueDataVOICE, MasterCueDataVOICE, "m_cuedata_voice.tsv")                                          \
    TABLE(MasterEmblem, MasterEmblem, "m_emblem.tsv")                                                             \
    TABLE(MasterEnemyChara, MasterEnemyChara, "m_enemy_chara.tsv")                                                \
    TABLE(MasterEnemyTeam, MasterEnemyTeam, "m_enemy_team.tsv")                                                   \
    TABLE(MasterEventMap, MasterEventMap, EventMapFile(_source->EventMapEventId()))                               \
    TABLE(MasterEventStory, MasterEventStory, "m_event_story.tsv")                                                \
    TABLE(MasterEventStoryChapter, MasterEventStoryChapter, "m_event_story_chapter.tsv")                          \
    TABLE(MasterEventStoryEpisode, MasterEventStoryEpisode, "m_event_story_episode.tsv")                          \
    TABLE(MasterEventStoryPart, MasterEventStoryPart, "m_event_story_part.tsv")                                   \
    TABLE(MasterFormation, MasterFormation, "m_formation.tsv")                                                    \
    TABLE(MasterFormationParam, MasterFormationParam, "m_formation_param.tsv")                                    \
    TABLE(MasterFormationPosition, MasterFormationPosition, "m_formation_position.tsv")                           \
    TABLE(MasterItem, MasterItem, "m_item.tsv")                                                                   \
    TABLE(MasterKeyItem, MasterKeyItem, "m_key_item.tsv")                                                         \
    TABLE(MasterMangaPerformance, MasterMangaPerformance, "m_manga_performance.tsv")                              \
    TABLE(MasterOrvaneMapChara, MasterOrvaneMapChara, BondMapFile("m_orvane_map_chara"))                          \
    TABLE(MasterOrvaneMapCostume, MasterOrvaneMapCostume, BondMapFile("m_orvane_map_costume"))                    \
    TABLE(MasterRecoveryItem, MasterRecoveryItem, "m_recovery_item.tsv")                                          \
    TABLE(MasterRoomCharaSerif, MasterRoomCharaSerif, "m_room_chara_serif.tsv")                                   \
    TABLE(MasterRoomItem, MasterRoomItem, "m_room_item.tsv")                                                      \
    TABLE(MasterScenario, MasterScenario, "m_scenario.tsv")                                                       \
    TABLE(MasterScenarioCG, MasterScenarioCG, "m_scenario_cg.tsv")                                                \
    TABLE(MasterSkill, MasterSkill, "m_skill.tsv")                                                                \
    TABLE(MasterSoccerCutInTextDraw, MasterSoccerCutInText, "m_soccer_cutin_text_draw.tsv")                       \
    TABLE(MasterSoccerCutInTextLose, MasterSoccerCutInText, "m_soccer_cutin_text_lose.tsv")                       \
    TABLE(MasterSoccerCutInTextStart, MasterSoccerCutInText, "m_soccer_cutin_text_start.tsv")                     \
    TABLE(MasterSoccerCutInTextWin, MasterSoccerCutInText, "m_soccer_cutin_text_win.tsv")                         \
    TABLE(MasterSoccerGameDefenseBallPosition, MasterSoccerGameDefenseBallPosition,                               \
          "m_soccer_game_defense_position.tsv")                                                                   \
    TABLE(MasterSoccerGameDribblePosition, MasterSoccerGameDribblePosition, "m_soccer_game_dribble_position.tsv") \
    TABLE(MasterSoccerGameEnemyChara, MasterSoccerGameEnemyChara, "m_soccer_game_enemy_chara.tsv")                \
    TABLE(MasterSoccerGameEnemyTeam, MasterSoccerGameEnemyTeam, "m_soccer_game_enemy_team.tsv")                   \
    TABLE(MasterSoccerMangaData, MasterSoccerMangaData, "m_soccer_manga_data.tsv")                                \
    TABLE(MasterSoccerPassPosition, MasterSoccerGamePassPosition, "m_soccer_game_pass_position.tsv")              \
    TABLE(MasterSoccerResultComment, MasterSoccerResultComment, "m_soccer_result_comment.tsv")                    \
    TABLE(MasterSoccerResultCommentStatus, MasterSoccerResultCommentStatus, "m_soccer_result_comment_status.tsv") \
    TABLE(MasterStory, MasterStory, "m_story.tsv")                                                                \
    TABLE(MasterStoryChapter, MasterStoryChapter, "m_story_chapter.tsv")                                          \
    TABLE(MasterStoryEpisode, MasterStoryEpisode, "m_story_episode.tsv")                                          \
    TABLE(MasterStoryPart, MasterStoryPart, "m_story_part.tsv")                                                   \
    TABLE(MasterStrategy, MasterStrategy, "m_strategy.tsv")                                                       \
    TABLE(MasterTips, MasterTips, OptionalFile("m_tips.tsv"))                                                     \
    TABLE(MasterTutorialMessage, MasterTutorialMessage, "m_tutorial_message.tsv")                                 \
    TABLE(MasterTutorialProgress, MasterTutorialProgress, "m_tutorial_progress.tsv")                              \
    TABLE(MasterUserRank, MasterUserRank, "m_user_rank.tsv")                                                      \
    TABLE(MasterVoice, MasterVoice, "m_voice.tsv")                                                                \
    TABLE(MasterWaza, MasterWaza, "m_waza.tsv")

namespace Orvane::Master {

// Uses the class column alone. The file column is dropped here, so its calls, such as
// `OptionalFile(...)`, need not mean anything at this point.
#define ORVANE_DECLARE_TABLE(accessor, Class, file) class Class;
// `MasterSoccerCutInText` stands in four rows and is declared four times, which the language
// allows for a class declaration without a body.
ORVANE_MASTER_TABLES(ORVANE_DECLARE_TABLE)
#undef ORVANE_DECLARE_TABLE

// Where the files come from, and which of them apply.
class TableSource {
public:
    // `MasterTables` destroys its source through a pointer to this base, so the destructor has to
    // be virtual for the derived part to be destroyed too.
    virtual ~TableSource() = default;
    // Asked through `OptionalFile`, for a table that may be absent. The other tables go straight
    // to `Read`, where a missing file is an error.
    virtual bool Exists(const std::string& file) const = 0;
    // Throws when the file cannot be read.
    virtual std::string Read(const std::string& file) const = 0;
    // Chooses the files of both bond maps: true gives "m_orvane_map_chara2.tsv", false gives
    // "m_orvane_map_chara.tsv". It is asked when a bond map is loaded, so a changed answer has no
    // effect on a map already in its slot until `Cleanup`.
    virtual bool IsNewOrvaneMap() const = 0;
    // The event whose map is current. Throws when there is none.
    virtual int EventMapEventId() const = 0;
};

// `MasterChara()` gives the table, and `LoadMasterChara()` only loads it; likewise for each table above. A table that
// fails to load throws, naming file, line and column, and is tried again next time. Only `MasterTips()` may give no
// table, while its file is absent. Takes no lock.
class MasterTables {
public:
    // Takes ownership of the source, which must not be null: the loads dereference it without a
    // test. Nothing is read yet, so a bad source shows itself at the first table asked for.
    explicit MasterTables(std::unique_ptr<TableSource> source);
    // The files of a folder, with the newer bond maps and no current event.
    explicit MasterTables(const std::filesystem::path& folder);

// The accessors bear the names of classes, so inside `MasterTables` a plain `MasterChara` means
// the method. That is why the type is written `Master::Class` here and wherever else the list is
// expanded for this class. `Load##accessor` joins the names: `MasterItem` gives `LoadMasterItem`,
// which throws whatever the accessor throws.
#define ORVANE_TABLE_ACCESSORS(accessor, Class, file) \
    Shared<const Master::Class> accessor() const;     \
    void Load##accessor() const { accessor(); }
    // One row of the list gives the two methods here, the slot below, and the accessor's
    // definition and its line of `LoadAll` in the source file. To add a table, add its row and
    // make its full class visible to master_tables.cpp, where the table is constructed.
    ORVANE_MASTER_TABLES(ORVANE_TABLE_ACCESSORS)
#undef ORVANE_TABLE_ACCESSORS

    // Every table but the event map.
    void LoadAll() const;
    // The map of any event, read afresh.
    Shared<const Master::MasterEventMap> ReadEventMap(int eventId) const;
    // Only builds the name. It needs no `MasterTables` object and does not look whether the file
    // exists, so a caller can use it to find out which file an event would need.
    static std::string EventMapFile(int eventId);

    // Forgets every table, so that each is read again. Whoever holds a table or a record keeps it.
    void Cleanup() { _slots = {}; }

private:
    // One pointer for each row of the list, null until that table is loaded. `Cleanup` puts a
    // fresh set in place of the old one, which drops these references and no others.
    struct Slots {
// The slot is named after the accessor and not the class, because classes repeat: the cut-in texts
// for draw, lose, start and win share one class but need four slots.
#define ORVANE_TABLE_SLOT(accessor, Class, file) Shared<const Master::Class> accessor;
        ORVANE_MASTER_TABLES(ORVANE_TABLE_SLOT)
#undef ORVANE_TABLE_SLOT
    };

    // Called from the file column of the list. It takes the name without its ending, since the "2"
    // of the newer maps goes between the two.
    std::string BondMapFile(std::string_view stem) const;
    // Gives no name for an absent file, which `LoadTable` turns into a null table. A null slot
    // counts as not loaded, so the source is asked again at each call, and a file that turns up
    // later is found without a `Cleanup`.
    std::optional<std::string> OptionalFile(const std::string& file) const;

    // Set by the constructors and kept when `Cleanup` empties the slots, because the tables are
    // read again through it.
    std::unique_ptr<TableSource> _source;
    // Mutable because the accessors are const and yet fill it on first use. A const call can
    // therefore write here, so threads that share one object have to keep their calls apart, even
    // when they only read tables.
    mutable Slots _slots;
};

}  // namespace Orvane::Master
