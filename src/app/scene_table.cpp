/*
 * Ties the game's ordinary screens to the names by which they are loaded, so that a feature can
 * ask for another's scene without including its header. StartClient runs this before it loads the
 * first scene. The two debug scenes are registered separately, and the launch scene is handed its
 * BootLoader directly.
 */
#include "app/client.h"
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "features/bondmap/event/event_map_scene.h"
#include "features/bondmap/event/event_ranking_scene.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "features/clubroom/hub/clubroom_scene.h"
#include "features/clubroom/members/club_member_list_scene.h"
#include "features/clubroom/members/club_member_scene.h"
#include "features/clubroom/members/costume_scene.h"
#include "features/clubroom/members/skill_scene.h"
#include "features/collection/album/album_scene.h"
#include "features/collection/book/book_scene.h"
#include "features/collection/emblem/emblem_scene.h"
#include "features/collection/friend/friend_scene.h"
#include "features/exchange/exchange_scene.h"
#include "features/gacha/gacha_scene.h"
#include "features/match/confirm/soccer_confirm_scene.h"
#include "features/match/legacy/soccer_load_scene.h"
#include "features/match/result/soccer_result_scene.h"
#include "features/match/show/soccer_load2_scene.h"
#include "features/minigame/confirm/soccer_game_confirm_scene.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "features/minigame/soccer_game_scene.h"
#include "features/practice/practice_scene.h"
#include "features/rewards/challenges/challenge_scene.h"
#include "features/rewards/items/item_scene.h"
#include "features/rewards/loginbonus/login_bonus_scene.h"
#include "features/rewards/present/post_scene.h"
#include "features/shop/shop_scene.h"
#include "features/story/player/adv_scene.h"
#include "features/teamedit/team_edit_scene.h"
#include "features/title/title_scene.h"

namespace Orvane::App {

// A new screen needs its header above and a line here. Type and name are paired by hand, and a
// scene given another's name would still compile, so compare both when adding one.
void RegisterFeatures() {
    Scenes::Register<Scene::AlbumScene>(SceneName::Album);
    Scenes::Register<Scene::BookScene>(SceneName::Book);
    Scenes::Register<Scene::ClubMemberListScene>(SceneName::ClubMemberList);
    // This constant is spelled with a small m, unlike the type and the name of the list.
    Scenes::Register<Scene::ClubMemberScene>(SceneName::Clubmember);
    Scenes::Register<Scene::ClubroomScene>(SceneName::Clubroom);
    Scenes::Register<Scene::CostumeScene>(SceneName::Costume);
    Scenes::Register<Scene::EmblemScene>(SceneName::Emblem);
    Scenes::Register<Scene::EventMapScene>(SceneName::EventMap);
    Scenes::Register<Scene::EventRankingScene>(SceneName::EventRanking);
    Scenes::Register<Scene::FriendScene>(SceneName::Friend);
    Scenes::Register<Scene::SkillScene>(SceneName::Skill);
    Scenes::Register<Scene::OrvaneMapScene>(SceneName::OrvaneMap);
    Scenes::Register<Scene::SoccerConfirmScene>(SceneName::SoccerConfirm);
    // The two loading scenes have names of their own, so either can be loaded. This one comes from
    // the match feature's legacy folder, the next from its show folder.
    Scenes::Register<Scene::SoccerLoadScene>(SceneName::SoccerLoad);
    Scenes::Register<Scene::SoccerLoad2Scene>(SceneName::SoccerLoad2);
    Scenes::Register<Scene::SoccerResultScene>(SceneName::SoccerResult);
    // The scene of the story player, whose script data OpeningPreloader can load beforehand.
    Scenes::Register<Scene::AdvScene>(SceneName::Adv);
    Scenes::Register<Scene::ChallengeScene>(SceneName::Challenge);
    Scenes::Register<Scene::ItemScene>(SceneName::Item);
    Scenes::Register<Scene::LoginBonusScene>(SceneName::LoginBonus);
    // Post means the present box here, not an HTTP request.
    Scenes::Register<Scene::PostScene>(SceneName::Post);
    Scenes::Register<Scene::TeamEditScene>(SceneName::TeamEdit);
    // The scene that main starts with and that SceneSwitches returns to.
    Scenes::Register<Scene::TitleScene>(SceneName::Title);
    // The SoccerGame scenes belong to the practice matches played as mini-games; the Soccer scenes
    // above belong to the match feature.
    Scenes::Register<Scene::SoccerGameScene>(SceneName::SoccerGame);
    Scenes::Register<Scene::SoccerGameConfirmScene>(SceneName::SoccerGameConfirm);
    Scenes::Register<Scene::SoccerGameResultScene>(SceneName::SoccerGameResult);
    Scenes::Register<Scene::PracticeScene>(SceneName::Practice);
    Scenes::Register<Scene::ShopScene>(SceneName::Shop);
    Scenes::Register<Scene::ExchangeScene>(SceneName::Exchange);
    Scenes::Register<Scene::GachaScene>(SceneName::Gacha);
}

}  // namespace Orvane::App
