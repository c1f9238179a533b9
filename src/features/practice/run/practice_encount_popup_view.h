// Offers the rival that a practice met: play now, keep him for later, or turn him down.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::Practice {

class PracticeEncountPopupView : public ViewComponent {
public:
    void Build(Node& root);

    // An opponent that the tables do not know is shown without rank, as "？？？？". In the lesson only the accept
    // button works.
    void Display(int encounterEnemyId, Callback<> decisionCallback, Callback<> cancelCallback,
                 Callback<> deleteCallback, bool isEncountMax, bool isTutorial);
    void Hide();
    bool IsDisplay() const { return GetNode().IsActiveSelf(); }

private:
    void Bind(Ref<Button> button, int se, Callback<> callback);

    Ref<Text> _enemyRankText, _enemyNameText;
    Ref<Button> _decisionButton, _cancelButton, _deleteButton;
    Ref<Shape> _windowTopImage;
    Ref<Node> _eventGroupObj, _stockMaxAlertTextObj;
    Color _windowTopDefaultClor = Colors::White, _windowTopEventClor = Colors::White;
    int _encounterEnemyId = -1;
};

}  // namespace Orvane::View::Practice
