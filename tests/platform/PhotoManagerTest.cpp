// Remote pictures against a small HTTP server of the test's own on 127.0.0.1: it answers a few
// fixed paths, runs at most 20 seconds and stops with the test.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <fcntl.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/art/Image.h"
#include "platform/PhotoManager.h"
#include "platform/PngFile.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using rusket::PhotoManager;
using namespace std::chrono_literals;

// Makes a real PNG by writing a picture to a file and reading the bytes back. Each call overwrites
// the same file, which lies beside the cache folder and not in it, so the manager's scan does not
// meet it.
std::string PngBytes(int width, int height, const std::filesystem::path& scratch) {
  rk::Image picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.At(x, y);
      // The cast keeps the low byte, so wide pictures wrap: column 39 gives 273, stored as 17.
      // Only a varied picture is wanted, not exact colours.
      p[0] = static_cast<std::uint8_t>(x * 7);
      p[1] = static_cast<std::uint8_t>(y * 5);
      p[2] = 200;
      p[3] = 255;
    }
  const std::filesystem::path file = scratch / "picture.png";
  EXPECT_TRUE(rusket::WritePng(picture, file, nullptr));
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Encodes a plain grey picture in memory with libjpeg, whose calls must come in this order: error
// handler, create, destination, picture format, defaults, start, rows, finish.
std::string JpegBytes(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // Set before the create call, which may already report an error through it. The standard handler
  // ends the process on a fatal error, so no return codes are checked here.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Starting from a null pointer, the library allocates the buffer itself. Pointer and size are
  // final only after the finish call, and the buffer is the caller's to free.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, which must therefore be set before this call.
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 180);
  // The library advances next_scanline with each row written, so the loop needs no counter of its
  // own.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // Copied before the buffer is freed; destroying the compressor does not free it.
  std::string bytes(reinterpret_cast<char*>(out), size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

/// Serves one request at a time until stopped, or for 20 seconds at most.
class TestServer {
 public:
  explicit TestServer(std::map<std::string, std::string> pngs) : pngs_(std::move(pngs)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so parallel runs do not collide. The port chosen is
    // read back after the bind.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, when the port is known and all members exist, including the mutex and the
    // counts declared after the thread.
    thread_ = std::thread([this] { Serve(); });
  }
  ~TestServer() {
    // The flag is set before the join, or the thread would run on to its deadline. The socket is
    // closed only after the join, because the thread still polls it until then.
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Locked because the server thread counts at the same time. A path never asked for gives 0.
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }

 private:
  void Serve() {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      pollfd waiting{listener_, POLLIN, 0};
      // Waits 50 ms at most, so the stop flag and the deadline are looked at often; a bare accept
      // would block until a client came.
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      Answer(client);
      ::close(client);
    }
  }
  void Send(int client, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      // One call may take only part of the text, so the loop goes on from what was sent.
      // MSG_NOSIGNAL turns a closed connection into an error result; without it the signal would
      // end the whole test program.
      const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }
  void Answer(int client) {
    char buffer[2048] = {};
    const ssize_t n = ::recv(client, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return;
    const std::string request(buffer, static_cast<std::size_t>(n));
    // The path lies between the first two spaces. In "GET /a.png HTTP/1.1" they stand at 3 and 10,
    // so the path starts at 4 and is 6 characters long.
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    {
      std::lock_guard lock(mutex_);
      // Counted before the answer is chosen, so refused and failing paths count too.
      ++hits_[path];
    }
    const auto reply = [&](const std::string& status, const std::string& type, const std::string& body) {
      Send(client, "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    };
    if (const auto png = pngs_.find(path); png != pngs_.end())
      return reply("200 OK", "image/png", png->second);
    if (path == "/text") return reply("200 OK", "text/plain", std::string(400, 'x'));
    if (path == "/escape") {
      return Send(client, "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    }
    if (path == "/huge") {
      // Claims nothing about its size and sends until the client hangs up (9 MB at most).
      Send(client, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n");
      const std::string chunk(64 * 1024, '\x89');
      // 144 chunks of 64 KB make the 9 MB. Once the client has hung up, the remaining sends fail
      // and return at once.
      for (int i = 0; i < 144 && !stop_; ++i) Send(client, chunk);
      return;
    }
    if (path == "/slow") {
      // Three seconds in slices of 50 ms, so that a stop need not wait for them all. One request
      // is served at a time, so others wait meanwhile.
      for (int i = 0; i < 60 && !stop_; ++i) std::this_thread::sleep_for(50ms);
      // A good picture, so that only the time limit can be the reason to refuse it.
      return reply("200 OK", "image/png", pngs_.begin()->second);
    }
    reply("404 Not Found", "text/plain", "missing");
  }

  std::map<std::string, std::string> pngs_;
  int listener_ = -1;
  int port_ = 0;
  // Atomic because the test's thread sets it while the server's thread reads it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, int> hits_;
};

class PhotoManagerTest : public rktest::EngineTest {
 protected:
  // Declared before the server, whose pictures are written there while it is being built.
  rktest::TempDir dir;
  TestServer server{{{"/a.png", PngBytes(32, 24, dir.Path())},
                     {"/b.png", PngBytes(12, 12, dir.Path())},
                     {"/c.png", PngBytes(40, 10, dir.Path())},
                     {"/tiny.png", PngBytes(8, 8, dir.Path())},
                     {"/photo.jpg", JpegBytes(48, 30)},
                     {"/cut.jpg", JpegBytes(48, 30).substr(0, 300)}}};
  PhotoManager* photos = nullptr;

  void SetUp() override {
    photos = &PhotoManager::Instance(engine);
    // The folder is set before Initialize, which scans it for pictures already kept.
    photos->SetCacheDirectory(dir.Path() / "photo");
    photos->Initialize();
  }
  /// Frames until the batch has ended, in real time enough for the server to answer.
  void Settle() {
    // Gives up after 1000 rounds, at least two seconds, without failing; the checks that follow
    // then report what is missing. Stepping moves the manager on, and sleeping gives the server's
    // thread time.
    for (int i = 0; i < 1000 && photos->IsLoading(); ++i) {
      Step();
      std::this_thread::sleep_for(2ms);
    }
  }
  std::filesystem::path Cached(const std::string& url) {
    return dir.Path() / "photo" / PhotoManager::CacheName(url);
  }
};

TEST_F(PhotoManagerTest, ThreeNewAddressesRunOneBatchAndComeBackFromTheCache) {
  std::vector<std::string> loading;
  int completes = 0;
  photos->Loading = [&](int current, int total) {
    loading.push_back(std::to_string(current) + "/" + std::to_string(total));
  };
  photos->Complete = [&] { ++completes; };
  // Queued addresses wait for StartDownload, so all three belong to one batch and the progress
  // counts to 3.
  photos->AddQueue(server.Url("/a.png"));
  photos->AddQueue(server.Url("/b.png"));
  photos->AddQueue(server.Url("/c.png"));
  photos->StartDownload();
  Settle();
  EXPECT_EQ(loading, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
  EXPECT_EQ(completes, 1);
  for (const char* path : {"/a.png", "/b.png", "/c.png"})
    EXPECT_TRUE(photos->HaveLocal(server.Url(path))) << path;

  // A JPEG is taken too, and kept as PNG.
  photos->LoadPhoto(server.Url("/photo.jpg"));
  Settle();
  ASSERT_TRUE(photos->HaveLocal(server.Url("/photo.jpg")));

  // Asked for again, in this run or the next, the picture comes from its file.
  photos->Clear();
  photos->Initialize();
  const rk::Image* a = photos->GetTexture(server.Url("/a.png"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width, 32);
  EXPECT_EQ(a->height, 24);
  // Still one request after the second reading, so the picture came from its file and not from the
  // server.
  EXPECT_EQ(server.Hits("/a.png"), 1);
  const rk::Image* jpeg = photos->GetTexture(server.Url("/photo.jpg"));
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg->width, 48);
  EXPECT_EQ(server.Hits("/photo.jpg"), 1);
  EXPECT_FALSE(photos->IsLoading());
}

TEST_F(PhotoManagerTest, WhatIsNotAUsablePictureIsNeverCached) {
  struct Case {
    const char* path;
    const char* why;
  };
  // A failure does not end the batch: the good address after it still arrives.
  photos->AddQueue(server.Url("/missing.png"));
  // Queued behind the missing picture, so it arrives only if the batch goes on after a failure.
  photos->AddQueue(server.Url("/a.png"));
  photos->StartDownload();
  Settle();
  EXPECT_TRUE(photos->HaveLocal(server.Url("/a.png")));

  photos->timeLimit = 0.4f;  // the slow answer comes last: the server takes it 3 s
  for (const Case c : {Case{"/missing.png", "404"}, Case{"/text", "not a picture"},
                       Case{"/huge", "too large"}, Case{"/tiny.png", "10 pixels wide at most"},
                       Case{"/escape", "redirect off the web"}, Case{"/slow", "past the time limit"}}) {
    SCOPED_TRACE(c.why);
    photos->LoadPhoto(server.Url(c.path));
    Settle();
    // A refusal must also end the batch, or the manager would stay busy for good.
    EXPECT_FALSE(photos->IsLoading());
    EXPECT_FALSE(photos->HaveLocal(server.Url(c.path)));
    EXPECT_FALSE(std::filesystem::exists(Cached(server.Url(c.path))));
    EXPECT_EQ(photos->GetTexture(server.Url("/nothing")), nullptr);
    // Lets any fetch that the call above began come to its end before the next case.
    Settle();
  }
  // Only web addresses are fetched at all.
  photos->LoadPhoto("file:///etc/passwd");
  // Checked without waiting: the address is refused before any batch starts.
  EXPECT_FALSE(photos->IsLoading());
}

TEST_F(PhotoManagerTest, CacheNamesStayInsideTheFolder) {
  for (const char* url :
       {"http://example.com/../../etc/passwd", "https://x/a/b/c.png?q=../../..", "http://h/"}) {
    const std::string name = PhotoManager::CacheName(url);
    EXPECT_EQ(name.find('/'), std::string::npos) << url;
    EXPECT_EQ(name.find(".."), std::string::npos) << url;
    // The length is the same for short and long addresses, so a long one cannot overrun a file
    // name.
    EXPECT_EQ(name.size(), 36u) << url;
  }
  EXPECT_NE(PhotoManager::CacheName("http://h/a"), PhotoManager::CacheName("http://h/b"));
  // This path leads out of the folder and back into it, and is refused all the same.
  EXPECT_FALSE(photos->CheckLocalPhoto("../photo/x.png"));
}

TEST_F(PhotoManagerTest, TheScanDropsOldAndShortFiles) {
  const std::filesystem::path folder = dir.Path() / "photo";
  const std::string good = PngBytes(20, 20, dir.Path());
  // Writes a file and then sets its age, in that order because writing would set the time to now.
  // An age of 31 days is 2678400 seconds back.
  const auto put = [&](const char* name, const std::string& bytes, double daysAgo) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    const auto when =
        std::chrono::system_clock::now() - std::chrono::seconds(static_cast<long>(daysAgo * 86400));
    const timespec t{std::chrono::system_clock::to_time_t(when), 0};
    const timespec times[2] = {t, t};
    ::utimensat(AT_FDCWD, (folder / name).c_str(), times, 0);
  };
  // One file for each rule: too old, kept, one byte short of 100, and no picture by its name. The
  // text file holds 200 bytes, so its length cannot be what keeps it off the list.
  put("old.png", good, 31);
  put("yesterday.png", good, 1);
  put("short.png", std::string(99, 'x'), 0);
  put("notes.txt", std::string(200, 'x'), 0);
  // The first scan ran in SetUp, before these files existed, so it is done again.
  photos->Clear();
  photos->Initialize();
  EXPECT_EQ(photos->LocalList(), std::vector<std::string>{"yesterday.png"});
  EXPECT_FALSE(std::filesystem::exists(folder / "old.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "short.png"));
  // The scan neither lists nor deletes a file of another kind, but clearing the folder below
  // removes this one too.
  EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
  ASSERT_NE(photos->GetTexture("yesterday.png"), nullptr);
  EXPECT_NE(photos->GetRandomPhoto(), nullptr);
  photos->ClearLocalPhoto();
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
