/*
 * Builds the widget trees of the two hand-over dialogs, one to issue a code and one to redeem it,
 * from shared helpers for rows, fields, values and warnings. Each Build fills the members that its
 * view later switches and reads, so it must run before Show. The widgets of both states are
 * created together in the same content and button areas, and Refresh or ShowState decides which of
 * them are visible.
 */
#include "kit/kit.h"
#include "ui/migration/migration_create_view.h"
#include "ui/migration/migration_execute_view.h"

namespace Orvane::View {
namespace {

constexpr Vec2 WindowSize{680, 432};
constexpr float ButtonWidth = 184, ButtonHeight = 52;
// CaptionWidth is both the width of a caption and the left inset of the value or field beside it,
// so the two meet without overlapping.
constexpr float RowHeight = 48, CaptionWidth = 168;
// One limit for both dialogs, so that a password accepted when a code is issued also fits the
// field where it is redeemed.
constexpr int LongestEntry = 24;

// A line of a form: a caption on the left, and room for a value or a field on the right.
Built<Node> FormRow(Node& parent, std::string name, std::string caption, float top) {
    // Callers space their rows 60 apart, at 16, 76 and 136 for instance, which leaves 12 between
    // rows of 48.
    const auto row = parent.AddChild(std::move(name)).FillTop(RowHeight, {16, top, 16, 0});
    kit::Label(row, "Caption", kit::Strong, std::move(caption)).FillLeft(CaptionWidth);
    return row;
}

Built<InputField> Field(Node& row, std::string name, std::string placeholder,
                        InputField::Content content = InputField::Content::Any) {
    return kit::TextField(row, std::move(name), std::move(placeholder), LongestEntry, content)
        .Fill({CaptionWidth, 0, 0, 0});
}

Built<Text> Value(Node& row, const kit::TextLook& look) {
    const auto value =
        kit::Label(kit::Well(row, "Well").Fill({CaptionWidth, 0, 0, 0}), "Value", look).Fill({12, 0}).Centered();
    // A password may well contain angle brackets.
    TextStyle style = value->Style();
    // With rich text on, such brackets could be read as markup, and the player would copy down an
    // incomplete password.
    style.richText = false;
    // The style was taken as a copy, so the change has no effect until it is set back; the rest of
    // the look is kept.
    value->SetStyle(style);
    return value;
}

// The fixed height of 56 serves texts of one line and of two.
void Warning(Node& parent, std::string text, float top) {
    kit::Label(parent, "Warning", kit::Small.In(kit::Coral), std::move(text)).FillTop(56, {0, top, 0, 0}).Centered();
}

}  // namespace

void MigrationCreateView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, WindowSize, "引き継ぎコードの発行");

    // Guide, field and warning share this group, so Refresh hides them with one switch.
    _passInputArea = kit::Group(dialog.content, "PassInput");
    kit::Label(*_passInputArea, "Guide", kit::Body,
               "別の端末で続きを遊ぶための引き継ぎコードを発行します。\nお好きなパスワードを入力してください。")
        .FillTop(96, {0, 8, 0, 0})
        .Centered();
    // The content type is left at Any, unlike the password field of the redeeming dialog.
    _passInputField = Field(FormRow(*_passInputArea, "Pass", "パスワード", 120), "InputPass", "パスワードを入力");
    Warning(*_passInputArea, "引き継ぎコードとパスワードは、他の人に教えないでください。", 192);

    // The three result rows hang directly from the content, not from a common group, so Refresh
    // has to switch each one.
    _codeArea = FormRow(dialog.content, "Code", "引き継ぎコード", 16);
    _codeText = Value(*_codeArea, kit::Heading);
    _passArea = FormRow(dialog.content, "Pass", "パスワード", 76);
    _passText = Value(*_passArea, kit::Heading);
    _validTimeArea = FormRow(dialog.content, "ValidTime", "有効期限", 136);
    _validTimeText = Value(*_validTimeArea, kit::Body);
    // As a child of the row it is shown and hidden along with it. Its top counts from the row: 48
    // + 20 = 68, which is 136 + 68 = 204 from the top of the content.
    Warning(*_validTimeArea, "コードとパスワードを控えて、有効期限までに\n新しい端末のタイトル画面で入力してください。",
            RowHeight + 20);

    // Refresh shows either cancel and create, or close alone; the three are never meant to be seen
    // together.
    _cancelButton = kit::SecondaryButton(dialog.buttons, "ButtonCancel", "キャンセル")
                        .Size(ButtonWidth, ButtonHeight)
                        .OnClick({this, &MigrationCreateView::OnClickCancelButton});
    _createButton = kit::PrimaryButton(dialog.buttons, "ButtonCreate", "発行する")
                        .Size(ButtonWidth, ButtonHeight)
                        .OnClick({this, &MigrationCreateView::OnClickCreateButton});
    _closeButton = kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
                       .Size(ButtonWidth, ButtonHeight)
                       .OnClick({this, &MigrationCreateView::OnClickCloseButton});
    root.SetActive(false);
}

void MigrationExecuteView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, WindowSize, "データ引き継ぎ");

    // This group and _afterArea take turns in the same content area, switched by ShowState.
    _beforeArea = kit::Group(dialog.content, "Before");
    kit::Label(*_beforeArea, "Guide", kit::Body,
               "以前の端末で発行した引き継ぎコードと、\nそのとき決めたパスワードを入力してください。")
        .FillTop(72)
        .Centered();
    _codeInputField = Field(FormRow(*_beforeArea, "Code", "引き継ぎコード", 88), "InputCode", "コードを入力");
    _passInputField = Field(FormRow(*_beforeArea, "Pass", "パスワード", 148), "InputPass", "パスワードを入力",
                            InputField::Content::Password);
    Warning(*_beforeArea, "引き継ぐと、この端末で遊んでいたデータは使えなくなります。", 208);

    _afterArea = kit::Group(dialog.content, "After");
    kit::Icon(*_afterArea, "Done", "check_circle", 88, kit::Grass).At(0, 64);
    kit::Label(*_afterArea, "Message", kit::Heading, "引き継ぎが完了しました。").Size(560, 40).At(0, -16).Centered();
    kit::Label(*_afterArea, "Guide", kit::Body, "タイトル画面からゲームを始めてください。")
        .Size(560, 32)
        .At(0, -60)
        .Centered();

    // Cancel and close lead to the same handler. They are separate buttons because cancel stands
    // beside execute, while close stands alone once the take-over is done.
    _cancelButton = kit::SecondaryButton(dialog.buttons, "ButtonCancel", "キャンセル")
                        .Size(ButtonWidth, ButtonHeight)
                        .OnClick({this, &MigrationExecuteView::OnClickCancelButton});
    _executeButton = kit::PrimaryButton(dialog.buttons, "ButtonExecute", "引き継ぐ")
                         .Size(ButtonWidth, ButtonHeight)
                         .OnClick({this, &MigrationExecuteView::OnClickExecuteButton});
    _closeButton = kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
                       .Size(ButtonWidth, ButtonHeight)
                       .OnClick({this, &MigrationExecuteView::OnClickCloseButton});
    root.SetActive(false);
}

}  // namespace Orvane::View
