/*
 * Sorts the players of one manga by side and role, and derives from the record the names of its
 * scene, text table and bundle, and the ids of its pictures and costume. The constructor builds
 * the groups once, and the lookups by player then go through GroupOf and CharaId. A player who is
 * not there comes out as an empty group or as 0, so callers need no check before they ask. Only
 * the keeper's kit and the costume also look into the user's own data.
 */
#include "features/manga/soccer_manga.h"

#include "base/strings.h"
#include "config/define.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"

namespace Orvane::View::Manga {

SoccerManga::SoccerManga(WebAPI::SoccerMangaResponse soccerManga, bool isTeamCheck)
    : _soccerManga(std::move(soccerManga)), _isTeamCheck(isTeamCheck) {
    for (const auto& player : _soccerManga.charaDataList) {
        auto& group = _affiliationByDic[Affiliation{player.affiliation}];
        // Players keep the order of the list within their role, and that order is their index: the
        // second User and Sub entry is index 2.
        group.relationByDic[RelationType{player.relation}].charaIdList.push_back(player.charaId);
    }
}

std::string SoccerManga::MangaSceneTypeName() const {
    // The order must follow MangaType, which counts from 1: type 2 reads Names[1], "Shoot", while
    // 0 and 8 give an empty name.
    constexpr const char* Names[]{"Pass", "Shoot", "Dribble", "Catch", "Punching", "Dribblecut", "Passcut"};
    const int type = _soccerManga.mangaType;
    return type >= 1 && type <= std::ssize(Names) ? Names[type - 1] : "";
}

std::string SoccerManga::MangaSceneName() const {
    return fmt::format("{}_{}{}{}", MangaSceneTypeName(), _soccerManga.isFailed, _soccerManga.kind,
                       _soccerManga.variation);
}

std::string SoccerManga::TextTablePath() const {
    // A failed pass reads m_soccer_manga_text_pass_ng.tsv; kind and variation play no part, so the
    // mangas of one type and outcome share a table.
    return fmt::format("LocalData/Download/master/m_soccer_manga_text_{}{}.tsv", ToLower(MangaSceneTypeName()),
                       IsFailed() ? "_ng" : "");
}

bool SoccerManga::IsGkManga() const {
    const MangaType type{_soccerManga.mangaType};
    return type == MangaType::Catch || type == MangaType::Punching;
}

const SoccerManga::SoccerMangAffiliationByPlayer& SoccerManga::GroupOf(Affiliation affiliation) const {
    // Static because a reference to it is returned and must outlive the call.
    static const SoccerMangAffiliationByPlayer Nobody;
    const auto found = _affiliationByDic.find(affiliation);
    return found == _affiliationByDic.end() ? Nobody : found->second;
}

int SoccerManga::CharaId(Affiliation affiliation, RelationType relation, int index) const {
    const auto& relations = getAffiliationByPlayerList(affiliation);
    const auto found = relations.find(relation);
    if (found == relations.end() || index < 1 || index > std::ssize(found->second.charaIdList)) return 0;
    return found->second.charaIdList[index - 1];
}

int SoccerManga::CharaImageId(Affiliation affiliation, RelationType relation, int index) const {
    const int charaId = CharaId(affiliation, relation, index);
    // The check for 0 comes first, or a missing player would become the bare offset and look like
    // a real picture.
    const bool isKeeper = charaId > 0 && affiliation == Affiliation::User && WearsKeeperKit(charaId, relation);
    return isKeeper ? charaId + Define::MANGA_KEEPER_CHARACTER_START_ID : charaId;
}

bool SoccerManga::WearsKeeperKit(int charaId, RelationType relation) const {
    if (!_isTeamCheck) return IsGkManga() && relation == RelationType::Main;
    const auto team = Domain::Store().TeamList()->GetTeamByTeamId(Domain::Store().StoryUser()->SelectTeamId());
    return team && team->IsGK(charaId);
}

int SoccerManga::WazaCostumeId() const {
    constexpr int CostumesPerChara = 10000;
    const int charaId = CharaId(Affiliation::User, RelationType::Main, 1);
    if (charaId >= Define::MOB_CHARACTER_START_ID) return 0;
    const auto owned = Domain::Store().CharaList()->GetChara(charaId);
    // An unowned character 123 gets 1230000, which SoccerMangaWazaInfo::Setup splits again into
    // character 123 and costume 0.
    return owned ? owned->CostumeId() : charaId * CostumesPerChara;
}

int WithoutKeeperOffset(int imageId) {
    // Undoes CharaImageId; it relies on plain ids staying below the offset.
    constexpr int Offset = Define::MANGA_KEEPER_CHARACTER_START_ID;
    return imageId >= Offset ? imageId - Offset : imageId;
}

// Technique 42 becomes "waza_00000042".
std::string WazaSceneName(int wazaId) { return fmt::format("waza_{:08}", wazaId); }

std::string SceneBundleName(const std::string& sceneName) { return "soccer-manga-" + ToLower(sceneName); }

}  // namespace Orvane::View::Manga
