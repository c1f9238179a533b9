// The exchange's replies, applied as its screen applies them, and its lists built from what they brought.
#include "api/shop.h"
#include "domain/global_data.h"
#include "domain/shop/exchange.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/reply_feed.h"

namespace Orvane::Fuzz {
namespace {

using namespace WebAPI;
using Domain::GlobalData;

// What the list and the detail window show of each offer.
void ReadLists() {
    const auto data = GlobalData::Instance();
    // The tabs are those that the offers name, so with no offers the loop does not run and the tab
    // records go unread.
    for (const int tab : data->MasterExchangeList()->ExtractExchangeTabIdList()) {
        // Offers and tab records arrive as separate lists. If an offer names tab 3 and no record
        // has that id, the name is skipped but the offers of tab 3 are still read.
        if (const auto named = data->MasterExchangeTabList()->GetMasterExchangeTab(tab)) Glance(named->TabName());
        for (const auto& offer : data->MasterExchangeList()->GetMasterExchangesByTabId(tab)) {
            Glance(offer->CanExchange(), offer->GetRemainExchangeNumText(), offer->GetExchangeResetTypeText(),
                   offer->GetEndTimeText(), offer->GetExchangeConditionText());
        }
    }
}

constexpr Sender Senders[] = {
    [] {
        return SendTo<ExchangeLoadAPI>([](const ExchangeLoadAPIResponse& reply) {
            const auto data = GlobalData::Instance();
            data->UpdateExchangePoint(reply.exchangePoint);
            data->UpdateMasterExchangeList(reply.masterExchanges);
            data->UpdateMasterExchangeTabList(reply.masterExchangeTabs);
            data->UpdateExchangeNumList(reply.exchangeNums);
            // Without a positive event id both arguments become 0: an eventId of -1 with an emp of
            // 50 stores (0, 0), while an eventId of 7 stores (7, 50).
            data->UpdateEventMapPoint(std::max(reply.eventId, 0), reply.eventId > 0 ? reply.emp : 0);
            // Runs last, since the texts are asked of the lists that the lines above have just
            // set.
            ReadLists();
        });
    },
    [] {
        return SendTo<ExchangeConvertAPI>([](const ExchangeConvertAPIResponse& reply) {
            // The first argument is a fixed 1 here, where the load passes the id from its reply.
            GlobalData::Instance()->UpdateEventMapPoint(1, reply.afterEventMapPoint);
            GlobalData::Instance()->UpdateExchangePoint(reply.afterExchangePoint);
        });
    },
    [] {
        return SendTo<ExchangeExecuteAPI>([](const ExchangeExecuteAPIResponse& reply) {
            GlobalData::Instance()->UpdateExchangePoint(reply.exchangePoint);
            GlobalData::Instance()->UpdateExchangeNumList(reply.exchangeNums);
            // The reply brings counts but no offers, so this goes over the offers already held,
            // and over none if OpenTheScreen was the last to set them.
            ReadLists();
        });
    },
};

// The screen's own load, of an exchange without offers.
void OpenTheScreen() {
    const auto data = GlobalData::Instance();
    // ReadLists dereferences the offer and tab lists without a check, and an execute reply sets
    // neither, so they are set here first.
    data->UpdateMasterExchangeList({});
    data->UpdateMasterExchangeTabList({});
    data->UpdateExchangeNumList({});
}

}  // namespace

void FeedExchangeReplies(std::string_view input) { FeedReply(input, Senders, Coach::SignedIn, OpenTheScreen); }

}  // namespace Orvane::Fuzz
