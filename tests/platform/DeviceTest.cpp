/*
 * Checks the device features around LarkCommon: support mail, notifications, sharing, clipboard,
 * permissions and the visitor counter. Local() exposes the bridge that records shared files and
 * pings, while opened addresses and the clipboard are read from the null backend. Sharing and
 * pings happen in later frames, so the tests step the engine before they look.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PlatformFixture.h"
#include "platform/LarkAOS.h"
#include "platform/LarkCommon.h"
#include "platform/LocalDeviceBridge.h"
#include "support/TempDir.h"

namespace platformtest {

using rusket::LarkCommon;

class DeviceTest : public PlatformTest {
 protected:
  rktest::TempDir dir;
  // Has to follow dir, since MakeCommon reads the directory while the members are being
  // initialised.
  LarkCommon& common = MakeCommon();
  rusket::LocalDeviceBridge& Local() { return dynamic_cast<rusket::LocalDeviceBridge&>(common.Bridge()); }

  LarkCommon& MakeCommon() {
    // dataDirectory is static and set only while the bridge is made; clearing it keeps the path of
    // a temporary directory from reaching other tests.
    rusket::LarkDefines::dataDirectory = dir.Path();
    LarkCommon& c = scene.AddChild("LarkCommon").AddComponent<LarkCommon>();
    c.Bridge();  // made now, over the test's directory
    rusket::LarkDefines::dataDirectory.clear();
    return c;
  }
};

TEST_F(DeviceTest, SupportMailGoesToTheSettingsAddressEncoded) {
  rusket::EventManager::Broadcast(LarkCommon::EVENT::SendMail);
  ASSERT_EQ(backend.OpenedUrls().size(), 1u);
  const std::string& url = backend.OpenedUrls()[0];
  // rfind with position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(url.rfind("mailto:help@example.com?subject=%5BRusket%5D&body=%5BLocale%20%3A%20", 0), 0u) << url;
  // Signed out: the body ends with an empty account id.
  EXPECT_NE(url.find("ID%3A%20%3A%20%5D"), std::string::npos) << url;
  EXPECT_EQ(LarkCommon::MailBody("English", "1.0", "Linux", ""),
            "[Locale : English, Version : 1.0, OS : Linux, ID: : ]");
  // An address that tries to smuggle in headers stays one recipient.
  EXPECT_EQ(LarkCommon::MailUrl("a@b.c?cc=x@y.z", "s", "b"), "mailto:a%40b.c%3Fcc%3Dx@y.z?subject=s&body=b");
}

TEST_F(DeviceTest, NotificationTextsArePreparedOnlyWhenSwitchedOn) {
  const auto poison = common.SetNotification(LarkCommon::NotificationKind::Poison, 60, "Mina");
  ASSERT_TRUE(poison);
  EXPECT_EQ(poison->title, "Rusket");
  EXPECT_EQ(poison->body, "Mina is sick!");
  // ClearAll has no text to prepare, so the result is empty, as it is when notifications are off.
  EXPECT_FALSE(common.SetNotification(LarkCommon::NotificationKind::ClearAll, 0, ""));
  user.isNotification = false;
  EXPECT_FALSE(common.SetNotification(LarkCommon::NotificationKind::Default_Day, 60, ""));
}

TEST_F(DeviceTest, ASharedScreenAreaIsWrittenAsAPngAfterTheFrame) {
  common.ShareScreen({0, 0, 32, 16}, "look");
  EXPECT_TRUE(Local().SharedFiles().empty());
  Step(3);
  ASSERT_EQ(Local().SharedFiles().size(), 1u);
  const auto& file = Local().SharedFiles()[0];
  EXPECT_EQ(file.parent_path(), dir.Path() / "shared");
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // A PNG begins with a non-text byte followed by these three letters, hence the offset of 1.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  common.SharePhoto(rk::Image{}, "nothing");  // no picture: nothing shared
  Step(2);
  EXPECT_EQ(Local().SharedFiles().size(), 1u);
}

TEST_F(DeviceTest, FacebookMissingNeitherSharesNorCallsBack) {
  bool called = false;
  common.PostFacebook(0, 0, 10, 10, [&](bool) { called = true; });
  Step(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(Local().SharedFiles().empty());
}

TEST_F(DeviceTest, ClipboardAndPermissions) {
  rusket::ClipBoard::ExportString("RUSKET-42");
  EXPECT_EQ(backend.Clipboard(), "RUSKET-42");
  rusket::LarkAOS_Permissions& permissions = scene.AddComponent<rusket::LarkAOS_Permissions>();
  EXPECT_TRUE(permissions.IsPermissionGranted("android.permission.WRITE_EXTERNAL_STORAGE"));
}

TEST_F(DeviceTest, VisitorCounterPingsOnlyWithAnAddressAndAtNormalSpeed) {
  rusket::LarkDAU& off = scene.AddChild("dau_off").AddComponent<rusket::LarkDAU>();
  EXPECT_TRUE(off.PingUrl().empty());
  // Removed so that the pings counted below come from the second counter.
  off.GetGameObject().Destroy();

  // This is a copy; the changed settings must be in place before the new counter's first frames.
  rusket::PlatformSettings settings = rusket::LarkDefines::Settings();
  settings.visitor_counter_url = "https://counter.example.com/hit?id={0}";
  settings.visitor_counter_id = "rusket";
  rusket::LarkDefines::SetSettings(settings);
  rusket::LarkDAU& dau = scene.AddChild("dau").AddComponent<rusket::LarkDAU>();
  Step(2);
  ASSERT_EQ(Local().Pings().size(), 1u);
  EXPECT_EQ(Local().Pings()[0], "https://counter.example.com/hit?id=rusket");

  rk::Time::SetTimeScale(0.5f);
  const float before = dau.time;
  Seconds(120.f);
  EXPECT_EQ(Local().Pings().size(), 1u);
  // At half speed the timer stands still, so 120 s bring no ping.
  EXPECT_EQ(dau.time, before);
  rk::Time::SetTimeScale(1.f);
  // Back at normal speed, 61 s are enough to complete the interval and send the second ping.
  Seconds(61.f);
  EXPECT_EQ(Local().Pings().size(), 2u);
}

}  // namespace platformtest
