// The S-star shop: its catalogue, and the crediting of the store's receipts.
#include "base/json.h"
#include "server/rule_book.h"
#include "server/shared/amounts.h"
#include "server/shared/changes.h"
#include "server/shared/products.h"

namespace Orvane::Server {
namespace {

std::vector<ProductLoginBonusResponse> PackLoginBonuses(const Account& account) {
    std::vector<ProductLoginBonusResponse> bonuses;
    for (const auto& [id, bonus] : account.productLoginBonuses) bonuses.push_back(bonus);
    return bonuses;
}

ShopListAPIResponse ListProducts(Context& context, const ShopListAPIRequest&) {
    std::vector<ProductResponse> products = Products();
    std::erase_if(products, [&](const ProductResponse& product) { return !IsOnSale(product, context.now); });
    // The local offer wall has nothing to show.
    return {.products = std::move(products),
            .shopTabs = ShopTabs(),
            .isDisplayOfferWall = 0,
            .productLoginBonusResponses = PackLoginBonuses(context.account)};
}

// Asked before the store takes the money. A refusal is the answer; the reply itself says nothing.
ShopCheckPurchaseAPIResponse CheckPurchase(Context& context, const ShopCheckPurchaseAPIRequest& request) {
    const Account& account = context.account;
    const ProductResponse product = RequireProduct(request.productId);
    Require(IsOnSale(product, context.now), "この商品の販売期間は終了しました");
    const auto count = account.purchaseCounts.find(product.productManId);
    const int bought = count != account.purchaseCounts.end() ? count->second.purchaseCount : 0;
    Require(product.limitCount < 1 || bought < product.limitCount, "この商品は購入できる回数を超えています");
    const int cap = MonthlyCap(request.ageType);
    Require(cap == NoCap || SpendingOfMonth(account, context.now).price + product.price <= cap,
            "今月のご利用金額の上限を超えるため購入できません");
    return {.ret = 1};
}

// The age type stays on the device; there is nothing to keep.
ShopRegisterBirthdayAPIResponse RegisterBirthday(Context&, const ShopRegisterBirthdayAPIRequest& request) {
    return {.ageType = request.ageType};
}

// The local store signs nothing, so a receipt need only be readable and name this product.
std::string TransactionOf(const std::string& text, const ProductResponse& product) {
    try {
        const Json receipt = Json::Parse(text);
        if (receipt.At("storeProductId").AsString() == product.storeProductId)
            return receipt.At("transactionId").AsString();
    } catch (const std::exception&) {
        // Refused below.
    }
    throw Refusal("購入情報を確認できませんでした");
}

// The store has been paid by now, so no limit may stop this.
void Credit(Context& context, const ProductResponse& product) {
    const std::string message = fmt::format("「{}」の購入特典です", product.name);
    std::vector<Reward> rewards = ParseRewards(product.omake);
    rewards.push_back({.type = ObjectType::SStar, .num = product.sstar, .isPaid = true});
    rewards.push_back({.type = ObjectType::SStar, .num = product.freeSStar});
    for (const Reward& reward : rewards) {
        if (reward.num == 0) continue;
        const bool isStars = reward.type == ObjectType::SStar;
        if (!isStars || !Grant(context, reward).isGranted) SendPresent(context, reward, message, /*days=*/0);
    }

    Account& account = context.account;
    AddUpTo(account.purchaseLimit.price, product.price);
    PurchaseCountResponse& count = account.purchaseCounts[product.productManId];
    count = {.productManId = product.productManId, .purchaseCount = count.purchaseCount + 1};
    // A pack's login bonus starts over from its first day.
    if (product.loginBonusId > 0) {
        account.loginBonuses.erase(product.loginBonusId);
        account.productLoginBonuses[product.loginBonusId] = {
            .loginBonusId = product.loginBonusId, .maxDayNum = PackLoginBonusDays, .createdAt = context.now};
    }
    context.isClubroomChanged = true;
}

// A receipt comes again when the client was killed before it could confirm it. That succeeds, and credits nothing.
ShopPurchaseAPIResponse Purchase(Context& context, const ShopPurchaseAPIRequest& request) {
    Account& account = context.account;
    const ProductResponse product = RequireProduct(request.productId);
    account.purchaseLimit = SpendingOfMonth(account, context.now);
    if (context.store.GetWorld().creditedTransactions.insert(TransactionOf(request.receipt, product)).second)
        Credit(context, product);

    ShopPurchaseAPIResponse reply{.purchaseLimit = account.purchaseLimit,
                                  .productLoginBonusResponses = PackLoginBonuses(account)};
    if (account.purchaseCounts.contains(product.productManId))
        reply.purchaseCount = account.purchaseCounts.at(product.productManId);
    FillChanges(context, reply);
    return reply;
}

}  // namespace

void AddShopRules(RuleBook& rules) {
    rules.Add(ListProducts);
    rules.Add(Purchase);
    rules.Add(CheckPurchase);
    rules.Add(RegisterBirthday);
}

}  // namespace Orvane::Server
