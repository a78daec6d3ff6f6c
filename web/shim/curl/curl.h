// A page cannot open sockets, so the browser build has no libcurl: these few calls make every
// transfer fail to start, and a remote picture is then simply not shown, as when offline.
#pragma once
#include <cstddef>
#include <cstdint>

typedef struct rk_curl CURL;
typedef struct rk_curlm CURLM;
typedef std::int64_t curl_off_t;
typedef enum { CURLE_OK = 0, CURLE_FAILED_INIT = 2 } CURLcode;
typedef enum { CURLM_OK = 0, CURLM_BAD_HANDLE = 1 } CURLMcode;
typedef enum { CURLMSG_NONE, CURLMSG_DONE } CURLMSG;
typedef enum {
  CURLOPT_URL, CURLOPT_PROTOCOLS_STR, CURLOPT_REDIR_PROTOCOLS_STR, CURLOPT_FOLLOWLOCATION,
  CURLOPT_MAXREDIRS, CURLOPT_MAXFILESIZE_LARGE, CURLOPT_TIMEOUT_MS, CURLOPT_NOSIGNAL,
  CURLOPT_FAILONERROR, CURLOPT_WRITEFUNCTION, CURLOPT_WRITEDATA, CURLOPT_USERAGENT,
  CURLOPT_CONNECTTIMEOUT_MS, CURLOPT_LOW_SPEED_LIMIT, CURLOPT_LOW_SPEED_TIME
} CURLoption;
struct CURLMsg {
  CURLMSG msg;
  CURL* easy_handle;
  union {
    void* whatever;
    CURLcode result;
  } data;
};
constexpr long CURL_GLOBAL_DEFAULT = 3;

inline CURLcode curl_global_init(long) { return CURLE_OK; }
inline CURL* curl_easy_init() { return nullptr; }
inline void curl_easy_cleanup(CURL*) {}
template <typename T>
inline CURLcode curl_easy_setopt(CURL*, CURLoption, T) { return CURLE_FAILED_INIT; }
inline CURLM* curl_multi_init() { return nullptr; }
inline CURLMcode curl_multi_cleanup(CURLM*) { return CURLM_OK; }
inline CURLMcode curl_multi_add_handle(CURLM*, CURL*) { return CURLM_BAD_HANDLE; }
inline CURLMcode curl_multi_remove_handle(CURLM*, CURL*) { return CURLM_OK; }
inline CURLMcode curl_multi_perform(CURLM*, int* running) { *running = 0; return CURLM_OK; }
inline CURLMsg* curl_multi_info_read(CURLM*, int* left) { *left = 0; return nullptr; }
