// How the layers beneath scene switching send the player back to the title. The application installs it.
#pragma once

namespace Orvane {

class TitleReturn {
public:
    virtual ~TitleReturn() = default;

    // An ordinary scene switch, with its redirects.
    virtual void ReturnToTitle() = 0;
};

}  // namespace Orvane
