// One manga to be played: the choice of the server or of a story, its players, and the names derived from it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "api/records/match.h"

namespace Orvane::View::Manga {

enum class MangaType { Pass = 1, Shoot, Dribble, Catch, Punching, Dribblecut, Passcut };
enum class Affiliation { None, User, Enemy };
// Yoisho is a supporting player.
enum class RelationType { None, Main, Sub, Yoisho, Enemy };

class SoccerManga {
public:
    struct SoccerMangaPlayer {
        std::vector<int> charaIdList;
    };
    struct SoccerMangAffiliationByPlayer {
        std::map<RelationType, SoccerMangaPlayer> relationByDic;
    };

    // With `isTeamCheck`, the keeper of the selected team wears the keeper's kit; without, the star of a keeper manga.
    SoccerManga(WebAPI::SoccerMangaResponse soccerManga, bool isTeamCheck);

    // Empty for an unknown type.
    std::string MangaSceneTypeName() const;
    // "Shoot_013": the type, then isFailed, kind and variation.
    std::string MangaSceneName() const;
    // Beneath the data folder.
    std::string TextTablePath() const;
    int GroundType() const { return _soccerManga.groundType; }
    int PlaceType() const { return _soccerManga.placeType; }
    int WazaId() const { return _soccerManga.wazaId; }
    bool IsFailed() const { return _soccerManga.isFailed != 0; }
    bool IsTeamCheck() const { return _isTeamCheck; }
    bool IsGkManga() const;

    // A side without players gives an empty group.
    const SoccerMangAffiliationByPlayer& AffiliationNoneData() const { return GroupOf(Affiliation::None); }
    const SoccerMangAffiliationByPlayer& AffiliationUserData() const { return GroupOf(Affiliation::User); }
    const SoccerMangAffiliationByPlayer& AffiliationEnemyData() const { return GroupOf(Affiliation::Enemy); }
    const std::map<RelationType, SoccerMangaPlayer>& getAffiliationByPlayerList(Affiliation affiliation) const {
        return GroupOf(affiliation).relationByDic;
    }
    // The index counts from 1. Gives 0 when the manga has no such player.
    int CharaId(Affiliation affiliation, RelationType relation, int index) const;
    // The same, with the keeper's offset when he wears that kit.
    int CharaImageId(Affiliation affiliation, RelationType relation, int index) const;
    // What our main character wears; his basic costume when he is not owned, and 0 for a mob.
    int WazaCostumeId() const;

private:
    const SoccerMangAffiliationByPlayer& GroupOf(Affiliation affiliation) const;
    bool WearsKeeperKit(int charaId, RelationType relation) const;

    WebAPI::SoccerMangaResponse _soccerManga;
    std::map<Affiliation, SoccerMangAffiliationByPlayer> _affiliationByDic;
    bool _isTeamCheck;
};

int WithoutKeeperOffset(int imageId);
std::string WazaSceneName(int wazaId);
// The bundle of a manga's or a technique's scene.
std::string SceneBundleName(const std::string& sceneName);

}  // namespace Orvane::View::Manga
