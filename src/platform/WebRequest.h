#pragma once
// One download over HTTP(S), moved on by Poll without waiting: libcurl's multi interface in the
// native build, the browser's fetch in a page (a page has no sockets). Either way only http and
// https addresses (redirects too: at most three with libcurl; the browser keeps to its own limit
// and follows no other scheme), a 4xx or 5xx answer fails, a body over `maxBytes` is cut off and
// fails, and the request gives up after `seconds`. In a page the browser's own rules apply on
// top: a picture from another host arrives only if that host allows it (CORS), and no cookies
// are sent.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rusket {

class WebRequest {
 public:
  enum class Status { Running, Done, Failed };
  static constexpr long kMaxRedirects = 3;

  /// Starts the download; one that cannot start is Failed at its first Poll.
  WebRequest(std::string url, std::size_t maxBytes, float seconds);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  Status Poll();
  const std::string& Url() const { return url_; }
  /// The whole body once Done.
  const std::vector<std::uint8_t>& Body() const { return body_; }

 private:
  struct Transfer;  // libcurl's or the page's, by build

  std::string url_;
  std::size_t maxBytes_;
  std::vector<std::uint8_t> body_;
  Status status_ = Status::Running;
  std::unique_ptr<Transfer> transfer_;  // while running
};

}  // namespace rusket
