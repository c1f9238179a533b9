/*
 * Runs the gacha screen from loading to result. Start loads the gacha list, sets up the views and
 * shows the top page. A button press checks balance and limits and opens a confirmation, whose
 * action starts a select list, a retry draw or the draw request. The reply updates the stored
 * player data and fills the content vectors, from which the promotion and result are shown over
 * the top page. _isExecuting keeps draws from overlapping, while _promoteSkip lets the result open
 * once per promotion and has to be cleared before the next one.
 */
#include "features/gacha/gacha_scene.h"

#include "api/gacha.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/advertise/advertise.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/chara/voice.h"
#include "domain/clubroom/global_menu.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/room/room_item.h"
#include "domain/story/scenario.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/gacha/gacha_contents_view.h"
#include "features/gacha/gacha_list_view.h"
#include "features/gacha/gacha_result_views.h"
#include "features/gacha/gacha_view.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/web/web_view.h"
#include "ui/widgets/animation_helpers.h"
#include "util/scene/wait_for_animation.h"

namespace Orvane::Scene {
namespace {

using Core::AudioAssetManager;
using Domain::Store;
using Halvery::AudioManager;

// Name, amount before and amount after. These pieces begin with their own line break, so they can
// be appended to the text in any number.
constexpr const char* PriceLine = "\n{0}：{1} → <color=#FF7559FF>{2}</color>";
constexpr const char* ShortLine = "\n<color=yellow>{0}が足りません</color>";
constexpr const char* DailyOverLine = "\n<color=#FF7559FF>デイリー回数オーバーのため実行できません</color>";
constexpr const char* PayOverLine = "\n<color=#FF7559FF>本日はもう実行できません</color>";
constexpr const char* ResetNote = "\n<color=green>(リセットしてから実行します)</color>";

// A player without a tutorial record counts as finished.
bool IsTutorialOver() {
    const auto tutorial = Store().UserTutorial();
    return !tutorial || tutorial->Progress() == TutorialProgress::End;
}

}  // namespace

// The order matters: the list view needs the loaded gachas, and InitScene switches the pages on
// before ChangeScene leaves just the top page showing. The loading screen covers all of this until
// the end.
Routine GachaScene::Start() {
    Core::Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    _changesMusic = !AudioManager::Instance()->IsPlayingBGM(DefineBGM::MAIN);
    // Loading runs beside the rest of the setup and is awaited only near the end, just before the
    // music is switched.
    if (_changesMusic) StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    for (const Scene scene : {Scene::Top, Scene::Contents, Scene::Promote, Scene::Result}) InitScene(scene);
    co_await CoroutineRequestGachaLoadAPI();

    int initGachaId = -1;
    if (IsTutorialOver()) {
        // An id handed over by the previous scene wins over the daily gacha, and reading it
        // deletes it, so that it does not apply to a later visit. In the tutorial the id is fixed
        // and the argument is not read.
        initGachaId = Core::OrvaneSceneManager::Instance()->GetSceneArgAndDelete(SceneArg::Gacha_InitGhacaId, -1);
        const auto menu = Store().GlobalMenu();
        if (initGachaId == -1 && menu && menu->IsDailyGacha()) initGachaId = 3;
    } else {
        initGachaId = 999;
    }
    _gachaListView->Initialize(this, initGachaId);
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Corridor);

    _popUpWindowGacha->Init();
    _popUpWindowReset->Initialize();
    _resultGetObjectPopUpWindow->Init();
    _costumeTips->Initialize();
    _costumeTips->SetButtonOne(true);
    _costumeTips->SetCloseOnClickCallback({this, [this] { _costumeTips->UpdatePopUp(false); }});
    _gachaContentsView->Initialize(this);
    _gachaSelectListView->Initialize(this);
    _gachaResultView->Initialize(this);
    _frame->RefreshGauges();
    // Both promotion views stay silent until CoroutinePromote turns on the sound of the one it
    // plays.
    _promoteAnimationView->Sound()->SetPlaySoundOff();
    _promote10AnimattionView->Sound()->SetPlaySoundOff();
    ChangeScene(Scene::Top);

    if (_changesMusic) {
        // Without this wait, the old music would stop before the new track is ready to play.
        co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
        AudioManager::Instance()->StopAllBGM();
        AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    }
    Core::Loading::Instance()->Hide(0.5f);
    // Holds back UpdateTutorial in OnUpdate until the setup above is complete.
    _initialized = true;
}

void GachaScene::OnUpdate() {
    if (_initialized) UpdateTutorial();
}

void GachaScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    // Ends the loader that GachaResultListView::Initialize created for this scene.
    Core::ObjectSprite::DestroyInstance();
}

void GachaScene::InitScene(Scene scene) {
    // Indexed by the value of Scene, so the paths have to stay in the order of that enumeration.
    static constexpr const char* Paths[] = {"Canvas/Top", "Canvas/Contents", "Canvas/Promote", "Canvas/Result"};
    // A page is looked up once, which also keeps the skip button from getting its listener twice.
    // A page that is not found stays out of the map, and the open and close methods then pass over
    // it.
    if (!_objScene.contains(scene)) {
        Node* found = GetNode().FindChild(Paths[static_cast<int>(scene)]);
        if (!found) return;
        _objScene[scene] = *found;
        if (scene == Scene::Promote)
            found->FindChild("ButtonClose")->Get<Button>().OnClick().Add({this, &GachaScene::OpenSceneResult});
    }
    _objScene.at(scene)->SetActive(true);
}

// Leaves the other pages alone, which is how the promotion and the result lie over the top page.
// ChangeScene is the one that shows a single page.
void GachaScene::OpenScene(Scene scene) {
    if (const auto found = _objScene.find(scene); found != _objScene.end()) found->second->SetActive(true);
}

void GachaScene::CloseScene(Scene scene) {
    if (const auto found = _objScene.find(scene); found != _objScene.end()) found->second->SetActive(false);
}

void GachaScene::ChangeScene(Scene scene) {
    for (const auto& [each, node] : _objScene) node->SetActive(each == scene);
}

bool GachaScene::IsSceneShown(Scene scene) const {
    const auto found = _objScene.find(scene);
    return found != _objScene.end() && found->second->IsActiveSelf();
}

Routine GachaScene::CoroutineRequestGachaLoadAPI() {
    const auto reply = co_await WebAPI::Send<WebAPI::GachaLoadAPI>({});
    // The list is built from the master records first, because the two updates then add the
    // player's state to it.
    _gachas = MakeShared<Domain::GachaList>(reply.masterGachaResponses);
    _gachas->UpdateGachas(reply.gachaResponses);
    _gachas->UpdateGachaPayDailies(reply.gachaPayDailyResponses);
}

void GachaScene::UpdateInfoBarMessage(int gachaId) {
    if (const auto gacha = GetGacha(gachaId)) _frame->Footer()->SetInfoText(gacha->Description());
}

void GachaScene::OpenWebView(const std::string& path) {
    // The web view is created on first use and kept for later pages.
    if (!_webView) {
        _webView = View::WebView::Create(*_canvas, "ガチャ");
        _webView->Initialize();
    }
    _webView->SetJumpUrl(path);
    _webView->OpenWebView();
}

// Builds the confirmation text line by line while checking whether the draw can go ahead. The
// balance is tested before the daily limit, so a player who lacks stars is led to the shop even if
// the limit is used up too.
void GachaScene::OnButtonGacha(Shared<Domain::Gacha> gacha, int rollCount) {
    PlaySE(DefineSE::CONFIRM);
    const int cost = gacha->ConsumeNum() * rollCount;
    std::string text = gacha->Name();
    int balance = 0;
    std::string shortage;
    if (gacha->IsConsumeTypeSStar()) {
        const auto stars = Store().SStar();
        const int free = stars->FreeSStar(), pay = stars->PaySStar();
        balance = stars->GetBalance();
        text += "\n";
        if (balance < cost) {
            // The amount after is negative here: 30 stars against a cost of 50 show 30 → -20.
            text += fmt::format(PriceLine, "Sスター", balance, balance - cost);
        } else {
            // Free stars go first and paid ones cover the rest. With 30 free, 100 paid and a cost
            // of 50, free falls to 0 and paid to 100 - (50 - 30) = 80. A kind that does not shrink
            // gets no line.
            const int freeAfter = std::max(0, free - cost);
            const int payAfter = free < cost ? pay - (cost - free) : pay;
            if (freeAfter < free) text += fmt::format(PriceLine, "無償Sスター", free, freeAfter);
            if (payAfter < pay) text += fmt::format(PriceLine, "有償Sスター", pay, payAfter);
        }
        shortage = fmt::format(ShortLine, "Sスター");
    }
    // A free draw compares 0 < 0 and passes on to the limit check.
    if (balance < cost) return _popUpWindowGacha->OpenNotExecute(gacha, text + shortage, false);
    // A limit count below 1 means that there is no daily limit.
    if (gacha->DailyLimitCount() >= 1 && gacha->IsDailyLimitOver(rollCount))
        return _popUpWindowGacha->OpenNotExecute(gacha, text + DailyOverLine, true);
    Confirm(std::move(gacha), rollCount, std::move(text), false);
}

// The paid daily draw counts paid stars only. Its price is set for the whole draw, one for a
// single roll and one for several, and so is not multiplied by rollCount.
void GachaScene::OnButtonGachaPayDaily(Shared<Domain::Gacha> gacha, int rollCount) {
    const std::string daily = Domain::TimeUtil::GetDaily(Domain::TimeUtil::GetNowDateTime());
    PlaySE(DefineSE::CONFIRM);
    const int cost = rollCount == 1 ? gacha->PayDailySingleConsumeNum() : gacha->PayDailyMultiConsumeNum();
    std::string text = gacha->Name();
    int balance = 0;
    std::string shortage;
    if (gacha->IsConsumeTypeSStar()) {
        balance = Store().SStar()->PaySStar();
        text += "\n" + fmt::format(PriceLine, "有償Sスター", balance, balance - cost);
        shortage = fmt::format(ShortLine, "有償Sスター");
    }
    if (balance < cost) return _popUpWindowGacha->OpenNotExecute(gacha, text + shortage, false);
    if (gacha->DailyLimitCount() >= 1 && gacha->IsDailyLimitOver(rollCount))
        return _popUpWindowGacha->OpenNotExecute(gacha, text + DailyOverLine, true);
    // One of the two limits being set is enough to ask whether this draw still fits into the given
    // day.
    if ((gacha->PayDailySingleLimit() >= 1 || gacha->PayDailyMultiLimit() >= 1) &&
        gacha->IsPayDailyLimitOver(daily, rollCount))
        return _popUpWindowGacha->OpenNotExecute(gacha, text + PayOverLine, true);
    Confirm(std::move(gacha), rollCount, std::move(text), true);
}

// The last step for both kinds of draw. It chooses by the gacha's type what the confirming button
// will do, then opens the dialog.
void GachaScene::Confirm(Shared<Domain::Gacha> gacha, int rollCount, std::string text, bool isPayDaily) {
    // Warns that the box will be reset when it holds less than the draw takes, such as a total of
    // 4 against 10 rolls.
    if (gacha->IsBoxGacha() && !gacha->BoxGachaContentResponses().empty() && gacha->GetTotalNum() < rollCount)
        text += ResetNote;
    // Read out now because the gacha is moved into the dialog below, and the action runs later
    // with just the id.
    const int gachaId = gacha->GachaId();
    const bool isSelect = gacha->IsSelectGacha(), isRetry = gacha->IsRetryGacha();
    // The dialog ignores presses while it closes, and every way on closes it at once: a second tap draws nothing.
    Callback<> action{this, [this, gachaId, rollCount, isSelect, isRetry, isPayDaily] {
                          if (_isExecuting) return;
                          if (isSelect) {
                              _popUpWindowGacha->Close();
                              return OpenSelect(gachaId, isPayDaily);
                          }
                          if (isRetry) {
                              _popUpWindowGacha->Close();
                              // Kept for OnClickResultDecide, which sends the request long after
                              // this dialog has gone.
                              _retryIsPayDaily = isPayDaily;
                              StartRoutine(CoroutineRetry(gachaId, 1));
                              return;
                          }
                          // The -1 stands for no chosen index; the select and retry paths send a
                          // real one.
                          StartRoutine(CoroutineGachaExecuteAPI(gachaId, rollCount, -1, isPayDaily));
                      }};
    _popUpWindowGacha->OpenExecute(std::move(gacha), std::move(text), rollCount, std::move(action));
}

void GachaScene::OpenSelect(int gahcaId, bool isPayDaily) {
    _gachaSelectListView->Initialize(this);
    _gachaSelectListView->SetGachaData(gahcaId, isPayDaily);
    _gachaSelectListView->SetActive(true);
}

void GachaScene::CloseSelect() { _gachaSelectListView->SetActive(false); }

// Differs from the paid request below only in the last argument. Both drop the call while a draw
// is under way.
void GachaScene::RequestGachaExecuteAPI(int gachaId, int rollCount, int selectIndex) {
    if (!_isExecuting) StartRoutine(CoroutineGachaExecuteAPI(gachaId, rollCount, selectIndex, false));
}

void GachaScene::RequestGachaExecutePayAPI(int gachaId, int rollCount, int selectIndex) {
    if (!_isExecuting) StartRoutine(CoroutineGachaExecuteAPI(gachaId, rollCount, selectIndex, true));
}

// Sends the draw, applies the reply and shows the outcome. Confirm, the two request methods and
// OnClickResultDecide all come through here.
Routine GachaScene::CoroutineGachaExecuteAPI(int gachaId, int rollCount, int selectIndex, bool isPayDaily) {
    // Set before the request is awaited, so that presses made during the wait are dropped.
    _isExecuting = true;
    const auto gacha = GetGacha(gachaId);
    const bool isRetry = gacha && gacha->IsRetryGacha();
    // Closes the window the draw came from. A retry gacha needs neither, since its dialog was
    // closed before the first candidate was shown.
    if (gacha && gacha->IsSelectGacha()) {
        CloseSelect();
    } else if (!isRetry) {
        _popUpWindowGacha->Close();
    }
    Core::Loading::Instance()->Show(0);
    WebAPI::GachaExecuteAPIResponse reply;
    if (isPayDaily) {
        reply = co_await WebAPI::Send<WebAPI::GachaExecutePayAPI>(
            {.gachaId = gachaId, .rollCount = rollCount, .selectIndex = selectIndex});
    } else {
        reply = co_await WebAPI::Send<WebAPI::GachaExecuteAPI>(
            {.gachaId = gachaId, .rollCount = rollCount, .selectIndex = selectIndex});
    }
    // Has to run before SetGachaContents, as it fills the two vectors passed there.
    CallbackGachaExecuteAPI(reply);
    _isExecuting = false;
    _gachaResultView->SetEndObject();
    _gachaResultView->SetGachaContents(_gachaContentResponses, _omakeGachaContentResponses);
    Core::Loading::Instance()->Hide(0.5f);
    AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, fmt::format("gacha_{}", gachaId),
                                                  1);
    if (isRetry) {
        // The kept candidate has been seen already: its result stays, and what it brought is shown.
        StartRoutine(CoroutineShowResult());
        co_return;
    }
    co_await CoroutinePromote(rollCount);
}

// Plays the opening boxes and then asks for the result. A roll count other than 1 uses the view
// with several boxes.
Routine GachaScene::CoroutinePromote(int rollCount) {
    OpenScene(Scene::Promote);
    _playAnimation = true;
    const bool isSingle = rollCount == 1;
    const Ref<View::Gacha::GachaAnimationView> shown = isSingle ? _promoteAnimationView : _promote10AnimattionView;
    (isSingle ? _promote10AnimattionView : _promoteAnimationView)->SetActive(false);
    shown->SetActive(true);
    shown->Setup(_gachaContentResponses);
    shown->PromoteAnimator()->Play("Promote");
    shown->Sound()->SetPlaySoundOn();
    co_await Halvery::WaitForAnimation(shown->PromoteAnimator(), "Promote");
    // The view is tested again because it may have gone during the wait.
    if (shown) shown->Sound()->SetPlaySoundOff();
    _playAnimation = false;
    // If the skip button came first, _promoteSkip turns this call away.
    OpenSceneResult();
}

// Replaces the last draw's contents and carries the reply into the stored player data. The gauges
// are refreshed after the stores are updated, so they show the new amounts.
void GachaScene::CallbackGachaExecuteAPI(const WebAPI::GachaExecuteAPIResponse& response) {
    _gachaContentResponses.clear();
    _omakeGachaContentResponses.clear();
    _resultGetObjectPopUpWindow->ClearnUp();
    // Only costumes, skills and room items go into the window of gained objects, the same three
    // kinds that CoroutineShowResult names in its title.
    const auto note = [this](const WebAPI::GachaContentResponse& content) {
        const ObjectType type{content.objectType};
        if (type == ObjectType::Costume || type == ObjectType::Skill || type == ObjectType::RoomItem)
            _resultGetObjectPopUpWindow->Add(type, content.objectId, content.objectNum);
    };
    for (const auto& content : response.gachaContentResponses) {
        _gachaContentResponses.push_back(content);
        note(content);
    }
    for (const auto& content : response.omakeGachaContentResponses) {
        _omakeGachaContentResponses.push_back(content);
        note(content);
    }

    Shared<Domain::Gacha> gacha;
    if (response.gachaResponse) {
        const WebAPI::GachaResponse& record = *response.gachaResponse;
        gacha = GetGacha(record.gachaId);
        // Compared before UpdateGacha takes in the record, while the stored count is still the old
        // one. A different count means that the box was reset along with the draw.
        if (gacha && gacha->ResetCount() != record.resetCount) _gachas->ResetBoxGacha(record.gachaId);
        _gachas->UpdateGacha(record);
    }
    _gachas->UpdateGachaPayDaily(response.gachaPayDailyResponse);

    Domain::GlobalData& data = Store();
    data.ItemList()->UpdateItems(response.itemResponses);
    data.CostumeList()->UpdateCostumes(response.costumeResponses);
    data.SkillList()->UpdateSkills(response.skillResponses);
    if (response.sstarResponseFlag != 0 && response.sstarResponse) data.UpdateSStar(*response.sstarResponse);
    // A value of -1 leaves the stored MP as it is.
    if (response.mp != -1) data.User()->SetMP(response.mp);
    data.RoomItemList()->UpdateRoomItems(response.roomItemResponses);
    data.OrvaneMapCharaList()->UpdateOrvaneMapCharas(response.orvaneMapCharas);
    data.OrvaneMapCostumeList()->UpdateOrvaneMapCostumes(response.orvaneMapCostumes);
    data.ScenarioList()->UpdateScenarios(response.scenarios);
    data.VoiceList()->UpdateVoiceIds(response.voiceIds);

    // Empty if the reply has no gacha record or its id is not in the list.
    if (gacha) {
        _gachaListView->UpdateGacha(gacha);
        // Once the last free draw of the day is used, the menu is told the time, since Start asks
        // it whether a daily gacha is open.
        if (gacha->IsConsumeTypeFree() && gacha->DailyLimitCount() >= 1 && gacha->IsDailyLimitOver(1))
            if (const auto menu = data.GlobalMenu()) menu->UpdateDailyGachaTime(gacha->DailyUpdatedAt());
    }
    _frame->RefreshGauges();
    SetOrvaneMapNotice(response.orvaneMapCharas, response.orvaneMapCostumes);
}

void GachaScene::SetOrvaneMapNotice(const std::vector<WebAPI::OrvaneMapCharaResponse>& charaResponses,
                                    const std::vector<WebAPI::OrvaneMapCostumeResponse>& costumeResponses) {
    _isOrvaneMapAutoOpen = View::OrvaneMapAutoOpenPopUpWindow::FillOpened(_orvaneMapAutoOpenPopUpWindow, *_canvas,
                                                                          charaResponses, costumeResponses);
}

// Reached from the skip button and from the end of the promotion. The first call sets the flag, so
// the result and its fanfare start once.
void GachaScene::OpenSceneResult() {
    if (_promoteSkip) return;
    _promoteSkip = true;
    StartRoutine(CoroutineOpenResult());
}

Routine GachaScene::CoroutineOpenResult() {
    // After a skip, this waits until the icons are loaded or the animation ends, whichever comes
    // first. After a promotion that ran to its end, it does not wait.
    co_await While([this] { return !_gachaResultView->IsLoadedNowGachaContents() && _playAnimation; });
    // A skip ends the animation's wait too, as its view is hidden with the promotion.
    _playAnimation = false;
    CloseScene(Scene::Promote);
    AudioManager::Instance()->StopAllSE();
    PlaySE(DefineSE::GACHA_FANFARE);
    // Switched on again here because CoroutineShowResult hides the sparkle behind its window.
    if (const auto sparkle = _gachaResultView->ParticleObj()) sparkle->SetActive(true);
    OpenScene(Scene::Result);
}

void GachaScene::OnClickResultEnd() {
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(CoroutineShowResult());
}

// Shows the gained objects and then the map notice, each only if there is something to show and
// each awaited until closed. The result page closes after both.
Routine GachaScene::CoroutineShowResult() {
    if (_resultGetObjectPopUpWindow->IsAddedObject()) {
        if (const auto sparkle = _gachaResultView->ParticleObj()) sparkle->SetActive(false);
        std::vector<std::string> kinds;
        const auto holds = [this](ObjectType type) {
            return _resultGetObjectPopUpWindow->GetNum(type, View::ResultGetObjectPopUpWindowView::AnyId) > 0;
        };
        if (holds(ObjectType::Costume)) kinds.emplace_back("衣装");
        if (holds(ObjectType::Skill)) kinds.emplace_back("スキル");
        if (holds(ObjectType::RoomItem)) kinds.emplace_back("部屋アイテム");
        // A costume and a room item together give the title 衣装と部屋アイテムの獲得結果.
        _resultGetObjectPopUpWindow->SetData(*this, fmt::format("{}の獲得結果", fmt::join(kinds, "と")));
        _resultGetObjectPopUpWindow->UpdatePopUp(true);
        co_await While([this] { return _resultGetObjectPopUpWindow->IsShown(); });
    }
    if (_isOrvaneMapAutoOpen) {
        _orvaneMapAutoOpenPopUpWindow->Show();
        co_await While([this] { return _orvaneMapAutoOpenPopUpWindow->IsShow(); });
    }
    // Lets the next promotion open its result.
    _promoteSkip = false;
    CloseScene(Scene::Result);
}

// Picks a candidate on the device and shows it like a draw, without sending a request. Nothing is
// granted until OnClickResultDecide sends the chosen index.
Routine GachaScene::CoroutineRetry(int gachaId, int rollCount) {
    const auto gacha = GetGacha(gachaId);
    if (!gacha) co_return;
    // The log holds the latest candidates so that they do not come up again right away. A negative
    // index means that none could be picked.
    int index = gacha->lotRetryGacha(_retryIndexLogs);
    if (index < 0) {
        // Nothing is left beside the latest candidates: draw from all of them again.
        _retryIndexLogs.clear();
        index = gacha->lotRetryGacha(_retryIndexLogs);
    }
    const auto candidate = index < 0 ? std::nullopt : gacha->getRetryGacha(index);
    // The candidate and the fields for deciding are left as they were if there is still nothing to
    // show.
    if (!candidate) co_return;
    _retryIndexLogs.push_back(index);
    // Keeps the log shorter than the candidate list. With three candidates and RETRY_LOG_MAX_NUM
    // of at least 2, the limit is 3: the third entry reaches it and the oldest is dropped, which
    // leaves two logged and one free to come up.
    const size_t logged =
        std::min(gacha->MasterGachaRetryGachaContentResponses().size(), static_cast<size_t>(RETRY_LOG_MAX_NUM + 1));
    if (_retryIndexLogs.size() >= logged) _retryIndexLogs.erase(_retryIndexLogs.begin());
    ++_retryCount;
    _retryGachaId = gachaId;
    _retryRollCount = rollCount;
    // The index that OnClickResultDecide will send for the candidate now shown.
    _retryGetIndices = {index};
    _gachaContentResponses = {*candidate};
    _omakeGachaContentResponses.clear();
    _resultGetObjectPopUpWindow->ClearnUp();
    _resultGetObjectPopUpWindow->Add(ObjectType{candidate->objectType}, candidate->objectId, candidate->objectNum);
    // Comes before SetGachaContents, which checks for costumes of missing characters only once the
    // retry flag is set.
    _gachaResultView->SetRetryObject();
    _gachaResultView->SetGachaContents(_gachaContentResponses, _omakeGachaContentResponses);
    co_await CoroutinePromote(rollCount);
}

void GachaScene::OnClickResultRetry() {
    PlaySE(DefineSE::CONFIRM);
    // CoroutineShowResult does not run on this path, so the flag is cleared here; otherwise the
    // next candidate's result would not open.
    _promoteSkip = false;
    CloseScene(Scene::Result);
    StartRoutine(CoroutineRetry(_retryGachaId, 1));
}

// Keeps the candidate on screen by sending its index. The log is cleared, so a later retry starts
// with all candidates open again.
void GachaScene::OnClickResultDecide() {
    if (_isExecuting || _retryGetIndices.empty()) return;
    PlaySE(DefineSE::CONFIRM);
    _retryCount = 0;
    _retryIndexLogs.clear();
    StartRoutine(CoroutineGachaExecuteAPI(_retryGachaId, _retryRollCount, _retryGetIndices.front(), _retryIsPayDaily));
}

// Asks before emptying the box if the gacha allows a reset now, and otherwise only says that it
// cannot be done.
void GachaScene::OnButtonReset(Shared<Domain::Gacha> gacha) {
    PlaySE(DefineSE::CONFIRM);
    View::PopUpWindow& dialog = *_popUpWindowReset;
    if (gacha->isReset()) {
        const int gachaId = gacha->GachaId();
        dialog.SetButtonOne(false);
        dialog.SetWindowText(gacha->Name() + "の中身を\nリセットします");
        dialog.SetTrueButtonText("リセット！");
        dialog.SetFalseButtonText("やめる");
        // Captures the id rather than the gacha, which is looked up again when the reply arrives.
        dialog.SetTrueOnClickCallback({this, [this, gachaId] { RequestGachaResetAPI(gachaId); }});
        dialog.SetFalseOnClickCallback({this, [this] { _popUpWindowReset->UpdatePopUp(false); }});
    } else {
        dialog.SetButtonOne(true);
        dialog.SetWindowText("リセットできません");
        dialog.SetCloseButtonText("閉じる");
        dialog.SetCloseOnClickCallback({this, [this] { _popUpWindowReset->UpdatePopUp(false); }});
    }
    dialog.UpdatePopUp(true);
}

void GachaScene::RequestGachaResetAPI(int gachaId) {
    // Stays up through the request and is taken down by CallbackGachaResetAPI.
    Core::Loading::Instance()->Show(0);
    _popUpWindowReset->UpdatePopUp(false);
    StartRoutine(CoroutineGachaResetAPI(gachaId));
}

Routine GachaScene::CoroutineGachaResetAPI(int gachaId) {
    CallbackGachaResetAPI(co_await WebAPI::Send<WebAPI::GachaResetAPI>({.gachaId = gachaId}));
}

// Without a gacha record in the reply, the box and the list stay as they are, but the loading
// screen still goes away.
void GachaScene::CallbackGachaResetAPI(const WebAPI::GachaResetAPIResponse& response) {
    if (response.gachaResponse) {
        const int gachaId = response.gachaResponse->gachaId;
        _gachas->ResetBoxGacha(gachaId);
        if (const auto gacha = GetGacha(gachaId)) _gachaListView->UpdateGacha(gacha);
    }
    Core::Loading::Instance()->Hide(0.5f);
}

void GachaScene::OnButtonContents(Shared<Domain::Gacha> gacha) {
    PlaySE(DefineSE::CONFIRM);
    // Opened over the top page, which stays active below it.
    OpenScene(Scene::Contents);
    _gachaContentsView->ShowGachaContents(gacha->GachaId());
}

void GachaScene::OnClickButtonBack() {
    PlaySE(DefineSE::CANCEL);
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

}  // namespace Orvane::Scene
