// Where the desktop opens no browser or mail program, a button that hands it an address would seem to do nothing:
// this says so in an alert, with the address to open by hand.
#pragma once

#include "foundation/singleton.h"

namespace Orvane::Halvery {

class OpenerFailureAlerts : public SingletonComponent<OpenerFailureAlerts> {
public:
    // The alert's title and message for an address that could not be opened.
    static std::pair<std::string, std::string> Describe(const std::string& address);

private:
    void OnUpdate() override;
};

}  // namespace Orvane::Halvery
