/*
 * Caches sprites by object type and by a key of format and id, and loads what is absent through a
 * queue. LoadAsset and Deliver answer from the cache or add to _loadTask; LoadLoop starts the
 * newest request while slots are free, and Load fetches, stores and tells those who wait.
 * Initialize must come first, since it makes the map of each type and starts the loop.
 */
#include "core/objects/object_sprite.h"

#include "assets/loaders/game_asset_manager.h"
#include "core/objects/object_pictures.h"
#include "domain/common/sources.h"
#include "master/tables/costume_tables.h"

namespace Orvane::Core {
namespace {

using Format = ImageSize::Format;
using enum ObjectType;

auto CostumeRow(int id) { return Domain::Tables().MasterCostume()->Find(id); }

// Ends once the loader has had its say, which may be nothing.
Routine Fetch(ObjectType type, int id, Format format, SpriteCallback callback) {
    if (const auto category = ObjectSprite::ItemCategoryOf(type)) {
        // Only items and skills are fetched in the size asked for. The other categories come in
        // Normal, though the cache files them under the requested format.
        const Format size = type == Item || type == Skill ? format : Format::Normal;
        co_await ItemAssetManager::CreateInstance()->LoadAsset(*category, id, size, callback);
    } else if (type == Chara) {
        // In any other format nothing is fetched or cached, and the receivers end up with no
        // sprite.
        if (format == Format::S) co_await GameAssetManager::CreateInstance()->LoadCharaIconImage(id, callback);
    } else if (type == Costume && format == Format::CostumeBack) {
        // Enqueue has already refused costumes whose bg is 0.
        co_await BgAssetManager::CreateInstance()->LoadAsset(CostumeRow(id)->bg, BgCategory::Costume, callback);
    } else if (type == Costume) {
        const auto row = CostumeRow(id);
        co_await GameAssetManager::CreateInstance()->LoadCharaCostumeImage(row->charaId, row->month, row->no, format,
                                                                           callback);
    } else {
        callback(CurrencyIcon(type));
    }
}

}  // namespace

// The prefix keeps the sizes of one object apart: id 1024 is "1024" in Default, and has the number
// of the format and "_" in front in any other.
std::string ObjectSprite::StrObjectId(int objectId, Format format) {
    return format == Format::Default ? std::to_string(objectId)
                                     : fmt::format("{}_{}", static_cast<int>(format), objectId);
}

// Requests and lookups both pass through here, so a character asked for in Default and in S shares
// one entry. Applying it twice changes nothing, which GetSprite relies on when it is given a
// format already resolved.
Format ObjectSprite::DefaultFormat(ObjectType objectType, Format format) {
    if (format != Format::Default) return format;
    switch (objectType) {
        case Chara:
        case Item:
        case RoomItem:
        case RecoveryItem:
        case KeyItem: return Format::S;
        case Costume:
        case Skill: return Format::Normal;
        default: return Format::Default;
    }
}

std::optional<ItemAssetManager::ItemCategory> ObjectSprite::ItemCategoryOf(ObjectType objectType) {
    using Category = ItemAssetManager::ItemCategory;
    switch (objectType) {
        case Item: return Category::Item;
        case EMP: return Category::EMP;
        case Skill: return Category::Skill;
        case RoomItem: return Category::RoomItem;
        case RecoveryItem: return Category::RecoveryItem;
        case KeyItem: return Category::KeyItem;
        default: return std::nullopt;
    }
}

void ObjectSprite::Initialize(Ref<Component> host) {
    // A running loop means the cache and queue are in use, so a repeated call leaves them and the
    // first host alone.
    if (_loop) return;
    _host = std::move(host);
    // Indexing creates an empty map for each type in the range. LoadAsset, Deliver and Load take
    // the presence of that map to mean that the type is supported.
    for (int type = static_cast<int>(SStar); type <= static_cast<int>(ExchangePoint); ++type)
        _sprite[ObjectType{type}].clear();
    _loadTask.clear();
    _loadingTaskCount = 0;
    _loop = _host->StartRoutine(LoadLoop());
}

Shared<Sprite> ObjectSprite::LoadAsset(ObjectType objectType, int objectId, LoadedCallback callback, Format format) {
    if (!_sprite.contains(objectType)) Throw("there are no pictures of object type {}", static_cast<int>(objectType));
    // A cached sprite is returned and the callback is not called; otherwise the result is null and
    // the callback follows after the load.
    if (auto sprite = GetSprite(objectType, objectId, format)) return sprite;
    Enqueue({objectType, objectId, DefaultFormat(objectType, format), std::move(callback)});
    return nullptr;
}

void ObjectSprite::Deliver(ObjectType objectType, int objectId, Format format, SpriteCallback receiver) {
    auto sprite = GetSprite(objectType, objectId, format);
    // Currencies need no queue. In CostumeBack format they are passed over, and Enqueue then
    // refuses them.
    if (!sprite && format != Format::CostumeBack) sprite = CurrencyIcon(objectType);
    // The request gets a copy of the receiver, because after a refusal it is still needed here to
    // be told that there is no sprite.
    if (sprite || !_sprite.contains(objectType) ||
        !Enqueue({objectType, objectId, DefaultFormat(objectType, format), {}, {receiver}}))
        receiver(sprite);
}

void ObjectSprite::Request(ObjectType objectType, int objectId, Format format, SpriteCallback receiver) {
    if (const Shared<ObjectSprite> loader = Instance())
        return loader->Deliver(objectType, objectId, format, std::move(receiver));
    // Without a loader the receiver hears at once that there is no picture.
    receiver(nullptr);
}

bool ObjectSprite::Enqueue(LoadObjectData request) {
    // Only a costume with a background has a back picture; refusing here keeps Fetch from asking
    // for background 0.
    if (request.format == Format::CostumeBack &&
        (request.objectType != Costume || CostumeRow(request.objectId)->bg == 0))
        return false;
    // An equal request that still waits is merged into the new one and moves to the front: with B,
    // A waiting, asking for A again gives A, B, and A has the receivers of both. There is room for
    // one callback, so the older one survives only if the new request has none.
    const auto older = std::ranges::find(_loadTask, request.UniqueValue(), &LoadObjectData::UniqueValue);
    if (older != _loadTask.end()) {
        std::ranges::move(older->receivers, std::back_inserter(request.receivers));
        if (!request.callback) request.callback = std::move(older->callback);
        _loadTask.erase(older);
    }
    _loadTask.push_front(std::move(request));
    return true;
}

// Looks up without inserting, so an unknown type gives null and does not become a supported one.
Shared<Sprite> ObjectSprite::GetSprite(ObjectType objectType, int objectId, Format format) const {
    const auto ofType = _sprite.find(objectType);
    if (ofType == _sprite.end()) return nullptr;
    const auto found = ofType->second.find(StrObjectId(objectId, DefaultFormat(objectType, format)));
    return found == ofType->second.end() ? nullptr : found->second;
}

Routine ObjectSprite::LoadLoop() {
    // The host may outlive DestroyInstance.
    while (Instance().Pointer().get() == this) {
        // At most one load starts per frame, even when several slots are free.
        if (_loadingTaskCount < DEFAULT_LOADING_MAX && !_loadTask.empty()) {
            LoadObjectData newest = std::move(_loadTask.front());
            // Once taken out, the request can no longer be merged with; an equal one that arrives
            // during the load becomes an entry of its own.
            _loadTask.pop_front();
            _host->StartRoutine(Load(std::move(newest)));
        }
        co_await NextFrame();
    }
}

Routine ObjectSprite::Load(LoadObjectData request) {
    const auto [type, id, format] = request.UniqueValue();
    // An earlier load may have brought the sprite while this request waited, and then no slot is
    // taken.
    if (!IsSpriteLoaded(type, id, format)) {
        const auto keep = [this, type, key = StrObjectId(id, format)](Shared<Sprite> sprite) {
            // A missing picture is not stored, so a later request tries again.
            if (sprite) _sprite.at(type)[key] = std::move(sprite);
        };
        ++_loadingTaskCount;
        // On its own, so that the slot is freed even when it throws.
        co_await _host->StartRoutine(Fetch(type, id, format, {this, keep}));
        --_loadingTaskCount;
    }
    // Read back from the cache, so after a failed load the receivers get null and do not wait
    // forever.
    for (const SpriteCallback& receiver : request.receivers) receiver(GetSprite(type, id, format));
    request.callback(type, id, format);
}

// These three are built in and work without Initialize or the queue.
Shared<Sprite> ObjectSprite::SStarSprite() { return CurrencyIcon(SStar); }
Shared<Sprite> ObjectSprite::MPSprite() { return CurrencyIcon(MP); }
Shared<Sprite> ObjectSprite::ExchangePointSprite() { return CurrencyIcon(ExchangePoint); }

}  // namespace Orvane::Core
