/*
 * Answers web requests either from the game's own content or from the network through libcurl's
 * multi interface. Get picks the route by host; a network request becomes a Transfer in a list,
 * and Poll, reposted through the mailbox for as long as the list has entries, drives them together
 * without blocking the frame. Finish turns a completed transfer into a response and drops it.
 * Outcomes reach the caller through the Web conditions, which can also make requests fail.
 */
#include <curl/curl.h>

#include <list>

#include "engine/content/Content.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "platform/Network.h"
#include "platform/Web.h"
#include "platform/local/Conditions.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr int Ok = 200, NotFound = 404;
constexpr long MaxRedirects = 5;

template <auto Free>
struct Freed {
    void operator()(auto* handle) const { Free(handle); }
};

/// One part of an address, with its escapes decoded and its "." and ".." steps resolved; empty when it is malformed.
std::string PartOf(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, Freed<curl_url_cleanup>> url(curl_url());
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK)
        curl_url_get(url.get(), part, &text, CURLU_URLDECODE);
    // The text belongs to libcurl and must go back through curl_free; the returned string is a
    // copy made before that happens.
    const std::unique_ptr<char, Freed<curl_free>> owned(text);
    return text ? text : "";
}

/// Content is all text, so a PNG file is painted from the SVG drawing of the same name.
std::optional<std::string> ReadServedFile(std::filesystem::path file) {
    if (file.extension() != ".png") return Content::ReadText(file.string());

    // For icon.png this reads icon.svg. A missing drawing and one that yields no image both end as
    // no file, hence a 404.
    const std::optional<std::string> drawing = Content::ReadText(file.replace_extension(".svg").string());
    const std::optional<Image> image = drawing ? Image::FromSvg(*drawing) : std::nullopt;
    return image ? std::optional(image->EncodePng()) : std::nullopt;
}

Web::Response ServeFromContent(const std::string& host, const std::string& path) {
    const std::string& folder = Content::Table("settings")["localHosts"][host].AsString();
    if (folder.empty()) return {.error = "Cannot resolve destination host"};

    // Content refuses any path with ".." in it, so nothing outside the folder can be named.
    const std::optional<std::string> body = ReadServedFile(folder + path);
    return body ? Web::Response{.status = Ok, .body = *body} : Web::Response{NotFound, "HTTP 404"};
}

class LocalWeb final : public Web, public Tracked {
public:
    ~LocalWeb() override {
        // libcurl wants an easy handle taken off its multi handle before either is cleaned up;
        // Finish keeps the same order.
        for (const Transfer& transfer : _transfers) curl_multi_remove_handle(_multi.get(), transfer.handle.get());
    }

    void Get(const Request& request, Answer answer) override {
        const auto& conditions = Conditions<Web>::Get();
        const auto reply = [&](Response response) { conditions.Answer(std::bind_front(answer, std::move(response))); };
        if (conditions.failing || !Network::IsReachable())
            return reply({.error = "Cannot connect to destination host"});

        const std::string host = PartOf(request.address, CURLUPART_HOST);
        // The dot put in front lets the bare domain match along with its subdomains, but not a
        // longer name that merely ends in the same letters.
        if (('.' + host).ends_with(".example.com"))
            return reply(ServeFromContent(host, PartOf(request.address, CURLUPART_PATH)));
        Begin(request, std::move(answer));
    }

private:
    struct Transfer {
        std::unique_ptr<CURL, Freed<curl_easy_cleanup>> handle;
        std::size_t sizeLimit;
        Answer answer;
        std::string body;
    };

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
        // Returning less than count makes libcurl abort with CURLE_WRITE_ERROR, which Finish
        // reports as too large. With a limit of 1000 and 900 bytes held, a chunk of 100 still fits
        // and one of 101 does not.
        if (transfer->body.size() + count > transfer->sizeLimit) return 0;

        transfer->body.append(bytes, count);
        return count;
    }

    void Begin(const Request& request, Answer answer) {
        Transfer& transfer =
            _transfers.emplace_back(Transfer{{curl_easy_init(), {}}, request.sizeLimit, std::move(answer)});
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, request.address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began encrypted may not be redirected to plain HTTP.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.address.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Zero would mean no time limit to libcurl, so the shortest is 1 ms; 2.5 seconds become
        // 2500.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::max(Math::RoundToInt(request.timeOut * 1000), 1)));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        // This pointer must stay valid while other transfers come and go, which a list guarantees
        // and a vector would not.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_multi_add_handle(_multi.get(), handle);
        // With more than one entry a poll is already pending, and a second chain would poll twice
        // a frame.
        if (_transfers.size() == 1) PollNextFrame();
    }

    void PollNextFrame() {
        Mailbox::Post([self = Ref(this)] {
            if (self) self->Poll();
        });
    }

    void Poll() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            // Both arguments are read from the message before Finish removes the handle, which
            // makes the message invalid.
            Finish(message->easy_handle, message->data.result);
        }
        if (!_transfers.empty()) PollNextFrame();
    }

    void Finish(CURL* handle, CURLcode result) {
        const auto transfer =
            std::ranges::find(_transfers, handle, [](const Transfer& each) { return each.handle.get(); });
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

        // The status is kept along with an error, and stays 0 when no response came.
        Response response{.status = static_cast<int>(status)};
        if (result != CURLE_OK) {
            response.error = result == CURLE_WRITE_ERROR ? "The download is too large" : curl_easy_strerror(result);
        } else if (status / 100 != Ok / 100) {
            response.error = fmt::format("HTTP {}", status);
        } else {
            response.body = std::move(transfer->body);
        }
        Conditions<Web>::Get().Answer(std::bind_front(std::move(transfer->answer), std::move(response)));
        curl_multi_remove_handle(_multi.get(), handle);
        _transfers.erase(transfer);
    }

    std::unique_ptr<CURLM, Freed<curl_multi_cleanup>> _multi{curl_multi_init()};
    std::list<Transfer> _transfers;
};

}  // namespace

std::unique_ptr<Web> Web::MakeLocal() {
    return std::make_unique<LocalWeb>();
}

}  // namespace Platform
