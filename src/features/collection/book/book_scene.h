// The collection book: every object that the book has released, by category, owned or shown as a question mark, with
// the members' objects under their headings and a member filter. It asks the server for nothing.
#pragma once

#include "config/object_type.h"
#include "ui/lists/object_list_scene.h"

namespace Orvane::View {
class SwitchButton;
namespace Book {
class BookDetailView;
class BookListView;
}  // namespace Book
}  // namespace Orvane::View

namespace Orvane::Scene {

class BookScene : public View::ObjectListScene {
public:
    void Build(Node& root);
    void OnClickCategoryRoomItem() { OnClickCategory(ObjectType::RoomItem); }

    Ref<View::Book::BookListView> ListView() const { return _itemListView; }
    Ref<View::Book::BookDetailView> DetailView() const { return _itemDetailView; }

private:
    Routine Start() override;
    void ShowCategory(ObjectType category) override;

    Ref<View::SwitchButton> _categoryItemButton, _categoryCostumeButton, _categorySkillButton, _categoryRoomItemButton;
    Ref<View::Book::BookListView> _itemListView;
    Ref<View::Book::BookDetailView> _itemDetailView;
};

}  // namespace Orvane::Scene
