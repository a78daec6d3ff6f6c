/*
 * Runs one download on libcurl's multi interface, without blocking the caller. The constructor
 * configures and queues the transfer, and each Poll moves it on while Write appends to the owner's
 * body. When curl reports the end, Poll drops the handles and settles the status, which then no
 * longer changes.
 */
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>

#include "platform/WebRequest.h"

namespace rusket {

/// The easy handle inside its multi handle.
struct WebRequest::Transfer {
  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  WebRequest& owner;
  bool tooLarge = false;

  explicit Transfer(WebRequest& request) : owner(request) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle has to leave the multi handle before either is cleaned up.
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t n, void* self) {
    auto* t = static_cast<Transfer*>(self);
    std::vector<std::uint8_t>& body = t->owner.body_;
    const std::size_t bytes = size * n;
    // With a limit of 1000 and 900 bytes held, a chunk of 100 fits and one of 101 ends the
    // transfer.
    if (body.size() + bytes > t->owner.maxBytes_) {
      t->tooLarge = true;
      return 0;  // curl stops the transfer
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
  }

  bool Start(float seconds) {
    // A static local, so curl's global setup runs once for the process and its result is shared by
    // later requests.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready || !multi || !easy) return false;
    curl_easy_setopt(easy, CURLOPT_URL, owner.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Refuses a body whose announced length is too large; Write covers those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(owner.maxBytes_));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000.f));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);  // 4xx and 5xx are failures
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
  }
};

WebRequest::WebRequest(std::string url, std::size_t maxBytes, float seconds)
    : url_(std::move(url)), maxBytes_(maxBytes), transfer_(std::make_unique<Transfer>(*this)) {
  // On failure the status leaves Running, so Poll returns early and does not touch the null
  // transfer_.
  if (!transfer_->Start(seconds)) {
    transfer_.reset();
    status_ = Status::Failed;
  }
}

WebRequest::~WebRequest() = default;

WebRequest::Status WebRequest::Poll() {
  if (status_ != Status::Running) return status_;
  int running = 0;
  curl_multi_perform(transfer_->multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(transfer_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Worked out before the reset below, because the message belongs to the multi handle that the
    // reset destroys.
    const bool ok = message->data.result == CURLE_OK && !transfer_->tooLarge;
    transfer_.reset();
    // A failed request exposes no partial body.
    if (!ok) body_.clear();
    return status_ = ok ? Status::Done : Status::Failed;
  }
  return Status::Running;
}

}  // namespace rusket
#endif
