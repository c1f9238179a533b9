// The S-star shop: its catalogue, and the crediting of the store's receipts.
#include "base/json.h"
#include "server/rule_book.h"
#include "server/shared/amounts.h"
#include "server/shared/changes.h"
#include "server/shared/products.h"

namespace Orvane::Server {
namespace {

ShopListAPIResponse ListProducts(Context&, const ShopListAPIRequest&) {
    // The local offer wall has nothing to show.
    return {.products = Products(), .shopTabs = ShopTabs(), .isDisplayOfferWall = 0};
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
    context.isClubroomChanged = true;
}

// A receipt comes again when the client was killed before it could confirm it. That succeeds, and credits nothing.
ShopPurchaseAPIResponse Purchase(Context& context, const ShopPurchaseAPIRequest& request) {
    Account& account = context.account;
    const ProductResponse product = RequireProduct(request.productId);
    account.purchaseLimit = SpendingOfMonth(account, context.now);
    if (context.store.GetWorld().creditedTransactions.insert(TransactionOf(request.receipt, product)).second)
        Credit(context, product);

    ShopPurchaseAPIResponse reply{.purchaseLimit = account.purchaseLimit};
    if (account.purchaseCounts.contains(product.productManId))
        reply.purchaseCount = account.purchaseCounts.at(product.productManId);
    FillChanges(context, reply);
    return reply;
}

}  // namespace

void AddShopRules(RuleBook& rules) {
    rules.Add(ListProducts);
    rules.Add(Purchase);
}

}  // namespace Orvane::Server
