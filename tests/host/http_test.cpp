#include "host/curl_http.h"
#include "support/disk_rig.h"

#include <httplib.h>

namespace {

using namespace stage;
using testing::ElementsAre;
using enum DownloadEvent::Phase;

struct Network : DiskRig {
    const std::string body = std::string(300'000, 'x');
    host::CurlHttp http{background, files};
    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::string site = "http://127.0.0.1:" + std::to_string(port);
    std::jthread serving;

    /// Announces the whole body, and sends `sent` tenths of it with a pause before each.
    void serveInTenths(const std::string& path, std::size_t sent, Millis pause)
    {
        server.Get(path, [=, this](const auto&, httplib::Response& reply) {
            const std::size_t tenth = body.size() / 10;
            reply.set_content_provider(body.size(), "application/zip", [=, this](std::size_t at, auto, auto& sink) {
                std::this_thread::sleep_for(pause);
                return at < sent * tenth && sink.write(body.data(), tenth);
            });
        });
    }
    void SetUp() override
    {
        std::signal(SIGPIPE, SIG_IGN);
        serveInTenths("/whole", 10, 0ms);
        serveInTenths("/half", 5, 0ms);
        serveInTenths("/slow", 10, 150ms);
        server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/whole"); });
        server.Get("/local", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/sorry", [](const auto&, auto& reply) { reply.status = 503, reply.body = "later"; });
        serving = std::jthread([this] { server.listen_after_bind(); });
        deliverUntil([this] { return server.is_running(); });
    }
    void TearDown() override { server.stop(); }

    HttpReply get(const std::string& url)
    {
        std::optional<HttpReply> reply;
        http.get(url, [&](const HttpReply& arrived) { reply = arrived; });
        deliverUntil([&] { return reply.has_value(); });
        return *reply;
    }
    std::vector<DownloadEvent> download(const std::string& url, Millis idleLimit = 30s)
    {
        std::vector<DownloadEvent> events;
        http.download(url, "pack", idleLimit, [&](const DownloadEvent& event) { events.push_back(event); });
        deliverUntil(
            [&] { return !events.empty() && (events.back().phase == ended || events.back().phase == failed); });
        return events;
    }
};

TEST_F(Network, RequestsTellStatusesFromFailures)
{
    EXPECT_EQ(get(site + "/moved").body, body);
    const HttpReply refusal = get(site + "/sorry");
    EXPECT_EQ(refusal.status, 503);
    EXPECT_EQ(refusal.error, "");
    for (const std::string& url : {site + "/half", site + "/local", "ftp" + site.substr(4), std::string("no address")})
        EXPECT_NE(get(url).error, "") << url;
}

TEST_F(Network, FileAddressesWorkInAnyFolderAndIgnoreTheQuery)
{
    files.write("table", body);
    const std::string url = host::folderUrl(folder.path);
    const HttpReply reply = get(url + "table?fresh=1");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, body);
    EXPECT_NE(get(url + "missing").error, "");
    EXPECT_EQ(download(url + "missing").back().phase, failed);
    EXPECT_EQ(download(url + "table").back().phase, ended);
    EXPECT_EQ(files.read(document("pack")), body);
}

TEST_F(Network, SlowDownloadOutlastsTheIdleLimitAndReportsItsProgress)
{
    const auto events = download(site + "/slow", 1s);
    EXPECT_EQ(events.front().phase, began);
    EXPECT_EQ(events.front().estimated, std::ssize(body));
    EXPECT_EQ(events.at(1).phase, progress);
    EXPECT_TRUE(std::ranges::is_sorted(events, {}, &DownloadEvent::transferred));
    EXPECT_EQ(events.back().phase, ended);
    EXPECT_EQ(files.read(document("pack")), body);
}

TEST_F(Network, FailedDownloadLeavesNoFile)
{
    for (const char* path : {"/half", "/missing", "/sorry", "/local"})
        EXPECT_EQ(download(site + path).back().phase, failed) << path;
    EXPECT_EQ(download(site + "/slow", 20ms).back().phase, failed);
    {
        host::Background quitting;
        host::CurlHttp(quitting, files).download(site + "/slow", "pack", 30s, [](const DownloadEvent&) {});
    }
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(Network, ProbeFindsOnlyAListeningServer)
{
    EXPECT_TRUE(http.probe("localhost", port, 3s));
    EXPECT_FALSE(http.probe("127.0.0.1", 1, 3s));
    EXPECT_FALSE(http.probe("nowhere.invalid", 80, 200ms));
}

} // namespace
