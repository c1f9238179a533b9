// The paced loader of the pictures in long lists of objects. The newest request is served first, so the rows in sight
// load before those scrolled past. A screen drops it, with all it has loaded, by DestroyInstance.
// To fill an Image, use Pictures::ShowObject.
#pragma once

#include <deque>

#include "assets/loaders/item_asset_manager.h"
#include "config/object_type.h"

namespace Orvane::Core {

class ObjectSprite : public Halvery::Singleton<ObjectSprite> {
public:
    using Format = ImageSize::Format;
    using LoadedCallback = Callback<ObjectType, int, Format>;

    static constexpr int DEFAULT_LOADING_MAX = 10;

    static std::string StrObjectId(int objectId, Format format);
    // The format itself, unless it is Default.
    static Format DefaultFormat(ObjectType objectType, Format format);
    // None for a type whose picture does not come from the item loader.
    static std::optional<ItemAssetManager::ItemCategory> ItemCategoryOf(ObjectType objectType);

    // The loads run on the host, and end with it. Does nothing while an earlier host still runs them.
    void Initialize(Ref<Component> host);

    // Gives the picture if it is loaded. Otherwise it gives none, and the callback says when to ask GetSprite, unless a
    // newer request for that picture replaces this one in the queue. Throws for an unknown type.
    Shared<Sprite> LoadAsset(ObjectType objectType, int objectId, LoadedCallback callback,
                             Format format = Format::Default);
    Shared<Sprite> LoadAssetItem(int id, LoadedCallback callback, Format format = Format::Default) {
        return LoadAsset(ObjectType::Item, id, std::move(callback), format);
    }
    Shared<Sprite> LoadAssetChara(int id, LoadedCallback callback, Format format = Format::Default) {
        return LoadAsset(ObjectType::Chara, id, std::move(callback), format);
    }
    Shared<Sprite> LoadAssetCostume(int id, LoadedCallback callback) {
        return LoadAsset(ObjectType::Costume, id, std::move(callback));
    }
    // Never calls back for a costume without a background.
    Shared<Sprite> LoadAssetCostumeBack(int id, LoadedCallback callback) {
        return LoadAsset(ObjectType::Costume, id, std::move(callback), Format::CostumeBack);
    }
    Shared<Sprite> LoadAssetSkill(int id, LoadedCallback callback, Format format = Format::Default) {
        return LoadAsset(ObjectType::Skill, id, std::move(callback), format);
    }
    Shared<Sprite> LoadAssetRecoveryItem(int id, LoadedCallback callback) {
        return LoadAsset(ObjectType::RecoveryItem, id, std::move(callback));
    }
    Shared<Sprite> LoadAssetKeyItem(int id, LoadedCallback callback) {
        return LoadAsset(ObjectType::KeyItem, id, std::move(callback));
    }
    Shared<Sprite> LoadAssetRoomItem(int id, LoadedCallback callback, Format format = Format::Default) {
        return LoadAsset(ObjectType::RoomItem, id, std::move(callback), format);
    }
    // Hands the picture, or none, to the receiver: at once if it can, and whatever is requested later.
    void Deliver(ObjectType objectType, int objectId, Format format, SpriteCallback receiver);
    // Deliver by the screen's loader. Once the screen has let go of it at its end, a cell that a list still fills on
    // the way out is given no picture, and nothing is asked for.
    static void Request(ObjectType objectType, int objectId, Format format, SpriteCallback receiver);

    Shared<Sprite> GetSprite(ObjectType objectType, int objectId, Format format = Format::Default) const;
    bool IsSpriteLoaded(ObjectType objectType, int objectId, Format format = Format::Default) const {
        return static_cast<bool>(GetSprite(objectType, objectId, format));
    }
    bool IsLoading() const { return LoadTaskCount() + LoadingTaskCount() > 0; }
    int LoadTaskCount() const { return static_cast<int>(_loadTask.size()); }
    int LoadingTaskCount() const { return _loadingTaskCount; }

    static Shared<Sprite> SStarSprite();
    static Shared<Sprite> MPSprite();
    static Shared<Sprite> ExchangePointSprite();

private:
    struct LoadObjectData {
        ObjectType objectType;
        int objectId;
        Format format;
        LoadedCallback callback;
        std::vector<SpriteCallback> receivers;

        // Equal for requests that ask for the same picture.
        auto UniqueValue() const { return std::tuple(objectType, objectId, format); }
    };

    // False when there can be no such picture.
    bool Enqueue(LoadObjectData request);
    Routine LoadLoop();
    Routine Load(LoadObjectData request);

    Ref<Component> _host;
    RoutineHandle _loop;
    std::map<ObjectType, std::map<std::string, Shared<Sprite>>> _sprite;
    // Newest first.
    std::deque<LoadObjectData> _loadTask;
    int _loadingTaskCount = 0;
};

}  // namespace Orvane::Core
