/// Replies of a web server that wants to hold a client for ever.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace support {

/// Under "/endless/" a reply that never ends, under "/trickle/" one that sends a byte at a time with pauses between,
/// and under "/hush/" one that announces 2 GB and then falls silent. Each ends when `closing` is set, and within a
/// few seconds in any case.
inline void serveHostile(httplib::Server& server, const std::atomic<bool>& closing)
{
    using namespace std::chrono_literals;
    const auto going = [&closing, end = std::chrono::steady_clock::now() + 10s] {
        return !closing && std::chrono::steady_clock::now() < end;
    };
    server.Get("/endless/.*", [=](const auto&, httplib::Response& reply) {
        reply.set_chunked_content_provider("text/plain", [=](std::size_t, httplib::DataSink& sink) {
            static const std::string block(1 << 16, '\t');
            return going() && sink.write(block.data(), block.size());
        });
    });
    server.Get("/trickle/.*", [=](const auto&, httplib::Response& reply) {
        reply.set_content_provider(100'000, "application/zip", [=](std::size_t, std::size_t, auto& sink) {
            std::this_thread::sleep_for(50ms);
            return going() && sink.write("x", 1);
        });
    });
    server.Get("/hush/.*", [=](const auto&, httplib::Response& reply) {
        reply.set_content_provider(std::size_t{2} << 30, "application/zip",
                                   [=](std::size_t at, std::size_t, auto& sink) {
                                       if (at == 0)
                                           return sink.write("x", 1);
                                       std::this_thread::sleep_for(10ms);
                                       return going();
                                   });
    });
}

} // namespace support
