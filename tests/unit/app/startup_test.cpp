#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/format_text.h"
#include "app/memory_profile.h"
#include "temp_dir.h"

namespace orv {
namespace {

constexpr const char* kSomeTabKeys[] = {"GPS Parameters", "Simulation", "Beacon"};

class StartupSettingsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string cfg = dir.file("Orv3.cfg");
};

TEST_F(StartupSettingsTest, DefaultsWithoutASettingsFile) {
    const AppSettings settings = readAppSettings(cfg);
    EXPECT_TRUE(settings.defaultDir.empty());
    EXPECT_EQ(settings.parameterDbPath, "Orv3.mdb");
    EXPECT_EQ(settings.passwordDbPath, "PWord.mdb");
    EXPECT_EQ(settings.loginAtStartup, '0');
    EXPECT_EQ(readArchivePath(cfg), "");
    EXPECT_TRUE(readRangeEntries(cfg).empty());
    for (const int shown : readActiveTabs(cfg, kSomeTabKeys)) {
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(readCurrentFirmware(cfg), "NotFound");
}

TEST_F(StartupSettingsTest, ReadsTheFilesStartupRangeAndTabs) {
    dir.write("Orv3.cfg",
              "[Files]\nDefault Dir=/srv/ppf\nParameter Db=db/main.mdb\nPassword Db=pw.mdb\n"
              "Archive Path=/srv/archive/\nYear0=2003-2004\nYear1=2005\nParameter Db1=y2003.mdb\n"
              "[DataBase]\nYears=2\n[Startup]\nLogin=1yes\n[Active Tabs]\nBeacon=0\nSimulation=x\n");
    const AppSettings settings = readAppSettings(cfg);
    EXPECT_EQ(settings.defaultDir, "/srv/ppf");
    EXPECT_EQ(settings.parameterDbPath, "db/main.mdb");
    EXPECT_EQ(settings.passwordDbPath, "pw.mdb");
    EXPECT_EQ(settings.loginAtStartup, '1');
    EXPECT_EQ(readArchivePath(cfg), "/srv/archive/");

    const auto ranges = readRangeEntries(cfg);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].text, "2003-2004");
    EXPECT_EQ(ranges[0].parameterDbPath, "y2003.mdb");
    EXPECT_EQ(ranges[1].text, "2005");
    EXPECT_EQ(ranges[1].parameterDbPath, "Orv3.mdb");

    const auto tabs = readActiveTabs(cfg, kSomeTabKeys);
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0], 1);  // GPS Parameters: not given
    EXPECT_EQ(tabs[1], 0);  // Simulation: not a number
    EXPECT_EQ(tabs[2], 0);  // Beacon
}

TEST_F(StartupSettingsTest, DatabaseSettingsMayNameAServerByItsConnectionUri) {
    dir.write("Orv3.cfg",
              "[Files]\nParameter Db=postgresql://orv@db.local:5432/orv?sslmode=require&connect_timeout=5\n"
              "Password Db=postgres://orv:s3=cret@db.local/orvpw\n");
    const AppSettings settings = readAppSettings(cfg);
    EXPECT_EQ(settings.parameterDbPath,
              "postgresql://orv@db.local:5432/orv?sslmode=require&connect_timeout=5");
    EXPECT_EQ(settings.passwordDbPath, "postgres://orv:s3=cret@db.local/orvpw");
}

TEST_F(StartupSettingsTest, AbsurdRangeCountsAreBounded) {
    dir.write("Orv3.cfg", "[DataBase]\nYears=-4\n");
    EXPECT_TRUE(readRangeEntries(cfg).empty());
    dir.write("Orv3.cfg", "[DataBase]\nYears=2000000000\n");
    EXPECT_EQ(readRangeEntries(cfg).size(), static_cast<std::size_t>(kMaxRangeEntries));
}

TEST_F(StartupSettingsTest, FirmwareSelectionIsWrittenBack) {
    ASSERT_EQ(writeCurrentFirmware(cfg, "N6 020716"), 1);
    EXPECT_EQ(readCurrentFirmware(cfg), "N6 020716");
}

TEST(MemoryProfileTest, KeepsValuesBySectionAndKey) {
    MemoryProfile profile;
    EXPECT_EQ(profile.readInt("Halvorn Orv", "Window Top", -1), -1);
    profile.writeInt("Halvorn Orv", "Window Top", 40);
    profile.writeText("GpsDial", "Port", "/dev/ttyUSB0");
    EXPECT_EQ(profile.readInt("Halvorn Orv", "Window Top", -1), 40);
    EXPECT_EQ(profile.readInt("GpsDial", "Window Top", -1), -1);
    EXPECT_EQ(profile.readText("GpsDial", "Port", ""), "/dev/ttyUSB0");
    EXPECT_EQ(profile.readInt("GpsDial", "Port", 5), 0);
}

TEST(FormatTextTest, FormatsWithADecimalPointWhateverTheLength) {
    EXPECT_EQ(formatText("%lf,%d", 1.5, 7), "1.500000,7");
    EXPECT_EQ(formatText("%s", std::string(20000, 'a').c_str()).size(), 20000u);
    EXPECT_EQ(formatTextLimited(3, "%s", "abcdef"), "abc");
    EXPECT_EQ(formatText("%s", ""), "");
}

}  // namespace
}  // namespace orv
