// The S-star shop: its packs and tabs, what the user has bought, and what may still be spent this month.
#pragma once

#include "api/records/shop.h"
#include "domain/common/model.h"
#include "domain/common/rules.h"
#include "util/date_time.h"

namespace Orvane::Domain {

class Product : public Model<WebAPI::ProductResponse> {
public:
    using Model::Model;

    // The key of the purchase counts.
    int ProductManId() const { return _response.productManId; }
    std::string ProductId() const { return _response.productId; }
    std::string StoreProductId() const { return _response.storeProductId; }
    std::string Name() const { return _response.name; }
    std::string Description() const { return _response.description; }
    // In yen.
    int Price() const { return _response.price; }
    int SStar() const { return _response.sstar; }
    int FreeSStar() const { return _response.freeSStar; }
    // Both: none for 0 or less.
    int LimitCount() const { return _response.limitCount; }
    int LoginBonusId() const { return _response.loginBonusId; }
    int ShopTabId() const { return _response.shopTabId; }
    int Sort() const { return _response.sort; }
    std::string StartTime() const { return _response.startTime; }
    std::string EndTime() const { return _response.endTime; }
    // Backslash-n stands for a line break.
    std::string DetailText() const { return _response.detailText; }
    // Further objects, as a reward string.
    std::string Omake() const { return _response.omake; }
    std::string ImagePath() const { return _response.imagePath; }
    std::string DetailImagePath() const { return _response.detailImagePath; }
    std::string SStarImagePath() const { return _response.sstarImagePath; }
    std::string BlisterImagePath() const { return _response.blisterImagePath; }

    // Whether the user has bought it as often as one may.
    bool IsSoldOut() const;
    bool IsOnSale() const;
    // While the login bonus of an earlier purchase still runs: the notice that replaces the buy button. Else empty.
    std::string GetPurchaseBlockText() const;
};

class ProductList : public ModelList<Product, &Product::Record::productId> {
public:
    using ModelList::ModelList;

    Shared<Product> GetProduct(std::string_view productId) const { return Find(productId); }
    const SharedList<Product>& GetProducts() const { return _models; }
    SharedList<Product> GetSortedProducts(int shopTabId) const;
    // Those of them that are not sold out. A tab without any is not shown.
    SharedList<Product> GetOfferedProducts(int shopTabId) const;
    int CountByShopTabId(int shopTabId) const;
    void UpdateProduct(const Record& response);
};

class ShopTab : public Model<WebAPI::ShopTabResponse> {
public:
    // Asks for whichever tab comes first.
    static constexpr int ShopTabId_Default = 0;

    using Model::Model;

    int ShopTabId() const { return _response.shopTabId; }
    std::string TabName() const { return _response.tabName; }
    int Sort() const { return _response.sort; }
};

class ShopTabList : public ModelList<ShopTab, &ShopTab::Record::shopTabId> {
public:
    using ModelList::ModelList;

    Shared<ShopTab> GetShopTab(int shopTabId) const { return Find(shopTabId); }
    SharedList<ShopTab> GetSortedShopTabList() const;
    // Adds no tab.
    void UpdateMasterExchangeList(const std::vector<Record>& responses) { RefreshAll(responses); }
};

// A login bonus that a purchase has started.
class ProductLoginBonus : public Model<WebAPI::ProductLoginBonusResponse> {
public:
    static constexpr const char* RESET_TIME_INTERVAL = LastSecondOfDay;

    using Model::Model;

    int LoginBonusId() const { return _response.loginBonusId; }
    int MaxDayNum() const { return _response.maxDayNum; }
    int64_t CreatedAt() const { return _response.createdAt; }
    // The last second in which its product cannot be bought again.
    Halvery::DateTimeOffset GetBlockEnd() const;
    bool IsBlocking() const;
};

class ProductLoginBonusList : public ModelList<ProductLoginBonus, &ProductLoginBonus::Record::loginBonusId> {
public:
    using ModelList::ModelList;

    Shared<ProductLoginBonus> GetProduct(int loginBonusId) const { return Find(loginBonusId); }
    const SharedList<ProductLoginBonus>& GetProducts() const { return _models; }
    void UpdateProduct(const Record& response);
};

class PurchaseCount : public Model<WebAPI::PurchaseCountResponse> {
public:
    explicit PurchaseCount(const Record& response = {}) : Model(response) {}

    int ProductManId() const { return _response.productManId; }
    int Count() const { return _response.purchaseCount; }
};

class PurchaseCountList : public ModelList<PurchaseCount, &PurchaseCount::Record::productManId> {
public:
    using ModelList::ModelList;

    // A product that was never bought may have none.
    Shared<PurchaseCount> Get(int productManId) const { return Find(productManId); }
    const SharedList<PurchaseCount>& GetAll() const { return _models; }
    void Update(const Record& response);
};

// The month's spending, which is capped for minors.
class PurchaseLimit : public Model<WebAPI::PurchaseLimitResponse> {
public:
    static constexpr int LimitPriceInfinite = -1, RemainingPriceInfinite = -1;

    explicit PurchaseLimit(const Record& response = {}) : Model(response) {}

    int LimitDate() const { return _response.limitDate; }
    // The yen spent so far.
    int Price() const { return _response.price; }
    static int GetLimitPrice(int ageType);
    // By the age type in the preference store.
    int GetRemainingPrice() const;
    bool CanSpend(int price) const;
};

}  // namespace Orvane::Domain
