/*
 * Tests web requests end to end, against a real socket on loopback and against a host name that
 * settings map to a content folder. Fetch turns the provider's callback into a return value by
 * running frames until an answer arrives, while OneShotServer replies from its own thread. Each
 * network case starts a new server and puts its port into the address.
 */
#include "platform/Web.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/content/Content.h"
#include "platform/Network.h"
#include "support/Testing.h"

using Platform::Web;
using testing::HasSubstr;

namespace {

/// Takes one connection on loopback and sends these bytes; with none, it stays silent until the client gives up.
class OneShotServer {
public:
    explicit OneShotServer(std::string reply) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The address names no port, so the system picks a free one and getsockname tells which.
        EXPECT_EQ(bind(_socket, generic, size) | listen(_socket, 1) | getsockname(_socket, generic, &size), 0);
        port = ntohs(address.sin_port);
        _thread = std::thread([this, reply] {
            const int client = accept(_socket, nullptr, nullptr);
            // The loop ends when the client closes its side. MSG_NOSIGNAL turns a write to a
            // closed connection into an error instead of a signal that would end the test run.
            for (char request[4096]; recv(client, request, sizeof request, 0) > 0;)
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

    ~OneShotServer() {
        // Wakes a thread still waiting in accept, or join would block when no client came. The
        // socket is closed after join because the thread uses it.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    int port = 0;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::thread _thread;
};

Web::Response Fetch(const Web::Request& request) {
    std::vector<Web::Response> answers;
    Web::Provider().Get(request, [&](const Web::Response& response) { answers.push_back(response); });
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    while (answers.empty()) {
        Testing::RunFrames();
        std::this_thread::yield();
    }
    // Three more frames give a wrongly repeated answer time to show up.
    Testing::RunFrames(3);
    EXPECT_EQ(answers.size(), 1u);
    return answers.front();
}

// The status goes in as it is, so it may bring header lines along, as the redirect case does.
std::string Http(std::string_view status, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

}  // namespace

TEST(Web, DownloadsFromAServerAndFailsOnErrorsSilenceAndSize) {
    const struct {
        std::string reply;
        double timeOut;
        std::string body, error;
    } cases[] = {{Http("200 OK", "hello"), 30, "hello", ""},
                 {Http("404 Not Found", "gone"), 30, "", "404"},
                 {Http("200 OK", std::string(101, 'x')), 30, "", "too large"},
                 {Http("302 Found\r\nLocation: file:///etc/passwd", ""), 30, "", "protocol"},
                 {"", 0.2, "", "Timeout"}};
    for (const auto& [reply, timeOut, body, error] : cases) {
        const OneShotServer server(reply);
        // The limit is 100, so the body of 101 bytes is one too long.
        const Web::Response response = Fetch({fmt::format("http://127.0.0.1:{}/", server.port), timeOut, 100});
        EXPECT_EQ(response.body, body) << reply;
        EXPECT_EQ(response.Succeeded(), error.empty()) << reply;
        EXPECT_THAT(response.error, HasSubstr(error));
    }
}

TEST(Web, ServesALocalHostFromItsFolderAndNothingOutsideIt) {
    Engine::Content::AddFile("settings/hosts.json", R"({"localHosts": {"files.example.com": "palette"}})");

    EXPECT_THAT(Fetch({"https://files.example.com/interface.json?v=2"}).body, HasSubstr("amber"));
    for (const char* address :
         {"https://files.example.com/../settings/layers.json", "https://files.example.com/%2e%2e/settings/layers.json",
          "https://other.example.com/interface.json", "file:///etc/passwd", "no address"}) {
        EXPECT_FALSE(Fetch({address}).Succeeded()) << address;
    }

    // Being offline fails even the local host that has just been served.
    Platform::Network::SetReachability(Platform::Network::Reachability::None);
    EXPECT_FALSE(Fetch({"https://files.example.com/interface.json"}).Succeeded());
}
