/// The desktop host without its window: a stage, and the real thing behind each of the platform's interfaces.
#pragma once

#include "host/curl_http.h"
#include "host/house_adverts.h"
#include "host/mixer.h"
#include "host/system.h"
#include "host/zip_archives.h"

namespace host {

/// The folder that holds "resources" and "host", found from the program's own file. Throws when there is none.
Path findGameData();
/// The game's folder among the user's data.
Path defaultDocuments();

class Desktop {
public:
    /// The window's owner asks the game to end, as a signal does.
    static bool endAsked();

    Desktop(const Path& gameData, const Path& documents, stage::Vec contentSize);

    stage::Stage& stage() { return stage_; }
    stage::Platform platform();
    /// Hands the game what has come in from outside.
    void deliverReplies() { background_.deliver(); }

private:
    std::string localHostUrl_;
    DiskFiles files_;
    SystemClock clock_;
    Terminal console_;
    Mixer mixer_{files_};
    stage::Stage stage_;
    Background background_;
    CurlHttp http_{background_, files_, endAsked};
    ZipArchives archives_{background_, files_};
    CardDialogs dialogs_{stage_, background_, console_};
    HouseVideos videos_{stage_}, secondVideos_{stage_};
    HouseBanners banners_{stage_};
    PrintedAnalytics analytics_{console_};
};

} // namespace host
