/*
 * Scrolls one line of text leftward and brings it back at the right edge once it has wholly left
 * the bar. SetInfoText measures the line, puts it at that edge and restarts the entrance; OnUpdate
 * then moves it by what NextStep returns. Nothing moves before Initialize has run or while the
 * loading overlay is up.
 */
#include "ui/frame/footer_info_bar.h"

#include "config/scene_name.h"
#include "core/loading/loading.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/text.h"

namespace Orvane::View {
namespace {

constexpr int FastStartFrames = 60;
// The first two count per frame: steps of 150, 123, about 101 and so on, whose sum approaches 150
// / (1 - 0.82), about 833 units. UnitsPerSecond is scaled by the frame's time.
constexpr float FirstStep = 150, StepDecay = 0.82f, UnitsPerSecond = 50;

constexpr std::pair<std::string_view, const char*> FixedTexts[] = {
    {SceneName::ClubMemberList, "晴原高校サッカー部に所属している部員の一覧です。"},
    {SceneName::Clubmember, "晴原高校サッカー部に所属している部員の詳細なプロフィールです。"},
    {SceneName::Costume, "部員の服装を、ガチャやイベントで手に入れた衣装に変更出来ます。"},
    {SceneName::Practice, "パラメータとオルヴァネ値を上げる練習を行うことが出来ます。"},
    {SceneName::Skill, "部員のスキルを、別のスキルに変更することが出来ます。"},
    {SceneName::SoccerConfirm,
     "自分達と敵チームの編成が確認出来ます。また自チームの編成内容を変更することが出来ます。"},
    {SceneName::SoccerGameConfirm, "練習で出会ったライバル校と、制限時間のうちに練習試合が出来ます。"},
};

std::string FixedTextOf(std::string_view scene) {
    for (const auto& [name, text] : FixedTexts)
        if (name == scene) return text;
    return "";
}

}  // namespace

void FooterInfoBar::Initialize(std::string_view scene) {
    SetInfoText(FixedTextOf(scene));
    _initialize = true;
}

void FooterInfoBar::SetInfoText(std::string text) {
    _infoText->SetText(std::move(text));
    // Measured after the text is set, since OnUpdate compares the position with this width to tell
    // when the line has gone.
    _infoTextLength = _infoText->PreferredWidth();
    Node& line = _infoText->GetNode();
    line.SetSize({_infoTextLength, line.Size().y});
    MoveTo(GetNode().Size().x);
    _moveTime = 0;
    _startSpeed = FirstStep;
}

void FooterInfoBar::SetInfoTextColor(Color color) { _infoText->SetColor(color); }

int FooterInfoBar::CalculateLengthOfMessage(const std::string& message) const {
    return static_cast<int>(std::lround(TextLayout(message, _infoText->Style(), GetNode().Size()).Size().x));
}

void FooterInfoBar::OnUpdate() {
    if (!_initialize) return;
    if (const auto loading = Core::Loading::Instance(); loading && loading->IsLoading()) return;
    const float x = _infoText->GetNode().AnchoredPosition().x - NextStep();
    MoveTo(x < -_infoTextLength ? GetNode().Size().x : x);
}

float FooterInfoBar::NextStep() {
    if (_moveTime >= FastStartFrames) return UnitsPerSecond * Time::Delta;
    ++_moveTime;
    // Returns the current speed and stores the reduced one: the first call gives 150 and leaves
    // 123.
    return std::exchange(_startSpeed, _startSpeed * StepDecay);
}

void FooterInfoBar::MoveTo(float x) {
    Node& line = _infoText->GetNode();
    line.SetAnchoredPosition({x, line.AnchoredPosition().y});
}

}  // namespace Orvane::View
