#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/WebRequest.h"

namespace rusket {

namespace {

// The page's downloads, by number (0: none could start). JavaScript, which clang-format would
// take for C++.
// clang-format off

// Starts a fetch: the body is read as it comes and the request aborted once it passes maxBytes
// or after timeoutMs; an answer that is not 2xx, or that ended on an address other than http(s),
// fails. No cookies go with it.
EM_JS(int, rk_fetch_start, (const char* address, double maxBytes, double timeoutMs), {
  if (typeof fetch !== 'function' || typeof AbortController !== 'function') return 0;
  const all = Module['rkFetches'] || (Module['rkFetches'] = { next: 1, live: {} });
  const id = all.next++;
  const request = { state: 0, bytes: null, abort: new AbortController() };
  all.live[id] = request;
  const timer = setTimeout(function () { request.abort.abort(); }, timeoutMs);
  const fail = function () {
    clearTimeout(timer);
    request.abort.abort();
    request.state = -1;
    request.bytes = null;
  };
  fetch(UTF8ToString(address), { signal: request.abort.signal, credentials: 'omit', redirect: 'follow' })
    .then(function (response) {
      if (!response.ok || !/^https?:/.test(response.url) || !response.body) throw new Error('refused');
      if (Number(response.headers.get('Content-Length') || 0) > maxBytes) throw new Error('too large');
      const reader = response.body.getReader();
      const chunks = [];
      let total = 0;
      const next = function () {
        return reader.read().then(function (part) {
          if (part.done) return;
          total += part.value.length;
          if (total > maxBytes) throw new Error('too large');
          chunks.push(part.value);
          return next();
        });
      };
      return next().then(function () {
        const bytes = new Uint8Array(total);
        let at = 0;
        for (const c of chunks) { bytes.set(c, at); at += c.length; }
        clearTimeout(timer);
        request.bytes = bytes;
        request.state = 1;
      });
    })
    .catch(fail);
  return id;
});

// 0 running, 1 done, -1 failed (or no such request).
EM_JS(int, rk_fetch_state, (int id), {
  const request = Module['rkFetches'] && Module['rkFetches'].live[id];
  return request ? request.state : -1;
});

EM_JS(double, rk_fetch_size, (int id), {
  const request = Module['rkFetches'].live[id];
  return request && request.bytes ? request.bytes.length : 0;
});

EM_JS(void, rk_fetch_copy, (int id, void* into), {
  HEAPU8.set(Module['rkFetches'].live[id].bytes, into);
});

// Aborts the request if it still runs and forgets it.
EM_JS(void, rk_fetch_drop, (int id), {
  const all = Module['rkFetches'];
  const request = all && all.live[id];
  if (!request) return;
  if (request.state === 0) request.abort.abort();
  delete all.live[id];
});

// clang-format on

}  // namespace

struct WebRequest::Transfer {
  int id = 0;
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (id) rk_fetch_drop(id);
  }
};

WebRequest::WebRequest(std::string url, std::size_t maxBytes, float seconds)
    : url_(std::move(url)), maxBytes_(maxBytes), transfer_(std::make_unique<Transfer>()) {
  const bool web = url_.starts_with("http://") || url_.starts_with("https://");
  transfer_->id = web ? rk_fetch_start(url_.c_str(), static_cast<double>(maxBytes_), seconds * 1000.0) : 0;
  if (transfer_->id == 0) {
    transfer_.reset();
    status_ = Status::Failed;
  }
}

WebRequest::~WebRequest() = default;

WebRequest::Status WebRequest::Poll() {
  if (status_ != Status::Running) return status_;
  const int state = rk_fetch_state(transfer_->id);
  if (state == 0) return status_;
  const double size = state > 0 ? rk_fetch_size(transfer_->id) : 0.0;
  if (state > 0 && size <= static_cast<double>(maxBytes_)) {
    body_.resize(static_cast<std::size_t>(size));
    if (!body_.empty()) rk_fetch_copy(transfer_->id, body_.data());
    status_ = Status::Done;
  } else {
    status_ = Status::Failed;
  }
  transfer_.reset();
  return status_;
}

}  // namespace rusket
#endif
