/// One launch of a shell whose files, requests and zips are the desktop's own.
#pragma once

#include "host/curl_http.h"
#include "host/zip_archives.h"
#include "shell/shell.h"
#include "support/disk_rig.h"

// Members are destroyed in reverse order, so the shell goes first, before the services it was
// built on. The files and the background belong to the caller and must outlive it.
struct RealShell {
    RealShell(host::DiskFiles& files, host::Background& background, const shell::Settings& settings = {})
        : http(background, files),
          archives(background, files),
          shell(fakes.stage,
                {files, fakes.clock, fakes.console, fakes.audio, http, archives, fakes.dialogs, fakes.videos,
                 fakes.secondVideos, fakes.banners, fakes.analytics, "test",
                 host::folderUrl(headless::buildFolder() / "host")},
                settings)
    {
        shell.loadData();
        // Brings back the packs recorded by earlier launches; without it they would be fetched
        // again.
        shell.data_obj.loader = shell.documents.initLoaderData();
    }

    headless::Host fakes;
    host::CurlHttp http;
    host::ZipArchives archives;
    shell::Shell shell;
};
