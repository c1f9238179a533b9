// Anything that the game grants, sells or lists: its kind, its id within that kind, and an amount.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/object_type.h"

namespace Orvane::WebAPI {
struct RewardObjectResponse;
}

namespace Orvane::Domain {

// An unknown type has no texts, cap or owner. The texts throw for an id that its table lacks, except for a skill's.
struct RewardObject {
    ObjectType objectType = ObjectType::None;
    int objectId = 0, objectNum = 0;

    RewardObject() = default;
    RewardObject(ObjectType type, int id, int num) : objectType(type), objectId(id), objectNum(num) {}
    // The type as replies and tables number it.
    RewardObject(int type, int id, int num) : RewardObject(ObjectType{type}, id, num) {}
    explicit RewardObject(const WebAPI::RewardObjectResponse& response);
    // From "type,id,amount". Any other number of parts gives all 0; a part that is no number throws.
    explicit RewardObject(std::string_view reward);
    // From such entries joined by "|"; empty ones are dropped.
    static std::vector<RewardObject> CreateFromRewardString(std::string_view rewardString);

    void SetObject(ObjectType type, int id, int num) { *this = {type, id, num}; }
    bool operator==(const RewardObject&) const = default;

    bool IsItem() const { return objectType == ObjectType::Item; }
    bool IsRoomItem() const { return objectType == ObjectType::RoomItem; }
    bool IsCostume() const { return objectType == ObjectType::Costume; }
    bool IsSkill() const { return objectType == ObjectType::Skill; }

    static std::string getObjectTypeName(ObjectType type);
    static std::string getObjectName(ObjectType type, int id);
    // The description.
    static std::string getObjectText(ObjectType type, int id);
    // The amount with its unit; empty for members and costumes.
    static std::string getObjectNum(ObjectType type, int id, int num);
    // Name and amount in one line. S-stars are marked as paid for `isPaySStarBuy` 1 and as free for 0.
    static std::string getObjectNameText(ObjectType type, int id, int num, int isPaySStarBuy);

    std::string GetObjectTypeName() const { return getObjectTypeName(objectType); }
    std::string GetObjectName() const { return getObjectName(objectType, objectId); }
    std::string GetObjectText() const { return getObjectText(objectType, objectId); }
    std::string GetObjectNum() const { return getObjectNum(objectType, objectId, objectNum); }
    std::string GetObjectNameText(int isPaySStarBuy) const {
        return getObjectNameText(objectType, objectId, objectNum, isPaySStarBuy);
    }

    // Whether `plusNum` more would pass what the user may hold.
    bool IsUpperLimit(int plusNum) const;
    // Whether the user has or once had the object.
    static bool isBookOn(ObjectType type, int id);
};

}  // namespace Orvane::Domain
