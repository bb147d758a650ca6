/*
 * Checks requests, downloads and connection probes against a local server and against files on the
 * real disk. Transfers turns the callbacks into plain return values by delivering background
 * replies until the outcome is there, and Network adds a server on a thread of its own. Downloads
 * are written under the name "pack", so listing the folder afterwards shows whether a failed one
 * has left anything behind. The limits on time and bytes are passed with each transfer, which lets
 * a test tighten just the one it is about.
 */
#include "host/curl_http.h"
#include "support/bounded.h"
#include "support/disk_rig.h"
#include "support/hostile_server.h"
#include "support/silent_port.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

using namespace stage;
using testing::ElementsAre;
using enum DownloadEvent::Phase;

/// The most memory that the process has held so far, in bytes.
std::int64_t peakMemory()
{
    rusage usage{};
    // Linux gives this figure in kilobytes, hence the shift by 10. It is a high-water mark that
    // never falls, so only its growth between two calls says anything.
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} << 10;
}

// 30 s and 1 GiB, far beyond what the ordinary replies here need.
constexpr TransferLimits roomy{30s, 1 << 30};

/// Transfers from a documents folder on the real disk, with no server: a test that forks must have no other threads.
struct Transfers : DiskRig {
    const std::string body = std::string(300'000, 'x');
    host::CurlHttp http{background, files};

    HttpReply get(const std::string& url, const TransferLimits& limits = roomy)
    {
        // The callback writes to this local, so the wait below must not return before the reply
        // has come.
        std::optional<HttpReply> reply;
        http.get(url, limits, [&](const HttpReply& arrived) { reply = arrived; });
        deliverUntil([&] { return reply.has_value(); });
        return *reply;
    }
    std::vector<DownloadEvent> download(const std::string& url, const TransferLimits& limits = roomy)
    {
        std::vector<DownloadEvent> events;
        http.download(url, "pack", limits, [&](const DownloadEvent& event) { events.push_back(event); });
        // A download reports several events. The list is complete once its last one is `ended` or
        // `failed`, which is why callers may look at back().
        deliverUntil(
            [&] { return !events.empty() && (events.back().phase == ended || events.back().phase == failed); });
        return events;
    }
};

// The order of the members matters. The port is bound before `site` is built from it, and
// `serving` comes last so that its thread is joined before the server and the flag it uses are
// destroyed.
struct Network : Transfers {
    std::atomic<bool> closing = false;
    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    std::string site = "http://127.0.0.1:" + std::to_string(port);
    std::jthread serving;

    /// Announces the whole body, and sends `sent` tenths of it with a pause before each.
    void serveInTenths(const std::string& path, std::size_t sent, Millis pause)
    {
        server.Get(path, [=, this](const auto&, httplib::Response& reply) {
            const std::size_t tenth = body.size() / 10;
            // Returning false breaks the reply off. With `sent` at 5, a tenth is 30,000 bytes and
            // the call at 150,000 fails, so the client has half of the 300,000 bytes it was
            // promised.
            reply.set_content_provider(body.size(), "application/zip", [=, this](std::size_t at, auto, auto& sink) {
                std::this_thread::sleep_for(pause);
                return at < sent * tenth && sink.write(body.data(), tenth);
            });
        });
    }
    void SetUp() override
    {
        // Clients here hang up in the middle of replies, and a write to a closed socket would
        // otherwise end the whole process.
        std::signal(SIGPIPE, SIG_IGN);
        serveInTenths("/whole", 10, 0ms);
        serveInTenths("/half", 5, 0ms);
        serveInTenths("/slow", 10, 150ms);
        server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/whole"); });
        server.Get("/local", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/sorry", [](const auto&, auto& reply) { reply.status = 503, reply.body = "later"; });
        support::serveHostile(server, closing);
        serving = std::jthread([this] { server.listen_after_bind(); });
        // Without this wait a short test could reach TearDown before the server is listening.
        deliverUntil([this] { return server.is_running(); });
    }
    void TearDown() override
    {
        // The hostile replies were handed this flag in SetUp. stop() then makes listen_after_bind
        // return, without which the join of `serving` would never end.
        closing = true;
        server.stop();
    }
};

TEST_F(Network, RequestsTellStatusesFromFailures)
{
    EXPECT_EQ(get(site + "/moved").body, body);
    const HttpReply refusal = get(site + "/sorry");
    EXPECT_EQ(refusal.status, 503);
    // A status of refusal is still a complete answer, so `error` stays empty. It is filled when no
    // proper reply came, as in the cases below.
    EXPECT_EQ(refusal.error, "");
    // substr(4) drops "http", which leaves an ftp address of the same server.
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

TEST_F(Transfers, FileAddressesTakeOnlyPlainFilesWithinTheLimits)
{
    const std::string url = host::folderUrl(folder.path);
    files.write("table", body);
    mkfifo((folder.path / "pipe").c_str(), 0600);
    create_directory(folder.path / "folder");
    // A folder deep enough that its path is long.
    std::filesystem::path deep = folder.path;
    for (int i = 0; i < 20; ++i)
        create_directory(deep /= std::string(200, 'd'));
    const std::string deepUrl = host::folderUrl(deep);
    // Without its final slash the deep address names the folder itself, with a path of over 4,000
    // characters. The table is 300,000 bytes against a limit of 299,999, and %00 stands for a zero
    // byte in the name.
    const std::tuple<std::string, TransferLimits, std::string> refused[] = {
        {url + "pipe", roomy, "pipe: is not a plain file"},
        {"file:///dev/zero", roomy, "/dev/zero: is not a plain file"},
        {url + "folder", roomy, "folder: is not a plain file"},
        {deepUrl.substr(0, deepUrl.size() - 1), roomy, ": is not a plain file"},
        {url + "table", {30s, std::ssize(body) - 1}, "the file is larger than allowed"},
        {url + "table%00", roomy, ": is not a file on this machine"}};
    // In a process of its own, since a pipe held a read, and the test, for ever.
    const int misread = support::runBounded(
        [&] {
            int count = 0;
            for (const auto& [address, limits, why] : refused) {
                const std::string error = get(address, limits).error;
                const DownloadEvent last = download(address, limits).back();
                // The line must end with the reason and stay under 150 characters, however long
                // the path is.
                const auto told = [&](const std::string& line) { return line.ends_with(why) && line.size() < 150; };
                // Each case adds up to three misses: the request's error, the download's last
                // phase and its lasting fault. Zero in the end means that every check held.
                count += !told(error) + (last.phase != failed) + !told(last.lastingFault);
            }
            return count;
        },
        {.time = 20s});
    EXPECT_EQ(misread, 0);
    // No "pack" is left by the refused downloads. The directories made above are not listed.
    EXPECT_THAT(folder.files(), ElementsAre("pipe", "table"));
}

TEST_F(Network, ADownloadTellsTheFaultsThatAnotherTryWouldNotMend)
{
    const std::string tooLarge = "the reply is larger than allowed";
    // Too large a reply will be too large next time, so it is a lasting fault. A broken connection
    // or a 503 may pass, so there the fault is empty although the download failed.
    const std::tuple<std::string, std::int64_t, std::string> cases[] = {
        {"/endless/", 1 << 20, tooLarge}, {"/hush/", 1 << 20, tooLarge}, {"/whole", 1000, tooLarge},
        {"/half", 1 << 20, ""},           {"/sorry", 1 << 20, ""},
    };
    for (const auto& [path, bytes, fault] : cases) {
        const DownloadEvent last = download(site + path, {5s, bytes}).back();
        EXPECT_EQ(last.phase, failed) << path;
        EXPECT_EQ(last.lastingFault, fault) << path;
    }
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(Network, SlowDownloadWithinItsLimitsReportsItsProgress)
{
    // Ten pauses of 150 ms take at least 1.5 s of the 5 s allowed. The byte limit equals the size
    // of the body, which must still be accepted.
    const auto events = download(site + "/slow", {5s, std::ssize(body)});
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
    // The limit of 20 ms runs out within the server's first pause of 150 ms.
    EXPECT_EQ(download(site + "/slow", {20ms, 1 << 30}).back().phase, failed);
    EXPECT_EQ(download(site + "/whole", {30s, std::ssize(body) - 1}).back().phase, failed);
    {
        host::Background quitting;
        // The CurlHttp is a temporary, gone when this statement ends, and `quitting` follows at
        // the end of the block, while the server is still sending.
        host::CurlHttp(quitting, files).download(site + "/slow", "pack", roomy, [](const DownloadEvent&) {});
    }
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(Network, HostileRepliesEndWithinTheirLimitsAndHoldLittle)
{
    using Steady = std::chrono::steady_clock;
    constexpr TransferLimits limits{600ms, 1 << 20};
    // Beyond the limit: the time to notice, and to set up a connection.
    constexpr auto slack = 1s;
    const std::int64_t memoryBefore = peakMemory();
    for (const char* path : {"/endless/", "/trickle/", "/hush/"}) {
        auto began = Steady::now();
        EXPECT_NE(get(site + path, limits).error, "") << path;
        EXPECT_LT(Steady::now() - began, limits.time + slack) << path;

        began = Steady::now();
        EXPECT_EQ(download(site + path, limits).back().phase, failed) << path;
        EXPECT_LT(Steady::now() - began, limits.time + slack) << path;
        EXPECT_THAT(folder.files(), ElementsAre()) << path;
    }
    // A 2 GB length is refused at once, and a long silence ends at the time limit.
    EXPECT_THAT(get(site + "/hush/", limits).error, testing::HasSubstr("Maximum file size"));
    const auto began = Steady::now();
    // A limit of 4 GiB lets the announced length pass, so time is what must end this one. The
    // lower bound below proves that it was not refused early.
    EXPECT_EQ(download(site + "/hush/", {300ms, std::int64_t{4} << 30}).back().phase, failed);
    EXPECT_GE(Steady::now() - began, 300ms);
    EXPECT_LT(peakMemory() - memoryBefore, 64 << 20);
}

TEST_F(Network, ProbeFindsOnlyAListeningServerAndGivesUpWhenTheGameIsToEnd)
{
    EXPECT_TRUE(http.probe("localhost", port, 3s));
    EXPECT_FALSE(http.probe("127.0.0.1", 1, 3s));
    EXPECT_FALSE(http.probe("nowhere.invalid", 80, 200ms));

    // A server whose queue is full lets a connection wait without an answer.
    const support::SilentPort full(0);
    std::vector<int> waiting(3, -1);
    for (int& client : waiting) {
        // Non-blocking, so that connect() returns at once even when the full queue leaves the
        // connection pending.
        client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(client, reinterpret_cast<const sockaddr*>(&full.address()), sizeof(sockaddr_in));
    }
    bool ending = false;
    host::CurlHttp game(background, files, [&] { return ending; });
    using Steady = std::chrono::steady_clock;
    // The same probe runs twice. With `ending` false it must use up nearly its whole second, and
    // with `ending` true it must return before 900 ms.
    for (const bool end : {false, true}) {
        ending = end;
        const auto began = Steady::now();
        EXPECT_FALSE(game.probe("127.0.0.1", full.port(), 1s));
        // The bounds leave room for a loaded machine.
        EXPECT_EQ(Steady::now() - began > 900ms, !end) << end;
    }
    for (const int descriptor : waiting)
        close(descriptor);
}

} // namespace
