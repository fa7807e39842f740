// orvctl doctor and support-bundle as a script runs them: exit status, the
// JSON form, and the profile's COM slots read from the window's profile file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "run_process.h"
#include "temp_dir.h"

namespace orv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The window's profile (an INI file under XDG_CONFIG_HOME) for the programs
// this test starts.
class ProfileHome {
public:
    explicit ProfileHome(const std::string& content) {
        std::filesystem::create_directories(home.path() / "Halvorn");
        home.write("Halvorn/Orv.ini", content);
        ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    }
    ~ProfileHome() { ::unsetenv("XDG_CONFIG_HOME"); }

private:
    TempDir home;
};

TEST(OrvctlDoctor, ExitStatusFollowsFailuresAndJsonListsEveryCheck) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);
    std::string slots = "[GpsDial]\nComm%20Port=0\n";
    for (int n = 1; n <= 4; ++n) slots += "COM%20" + std::to_string(n) + "%20Device=" + name + "\n";
    ProfileHome profile(slots);
    TempDir folder;

    const auto healthy = runOrvctl({"doctor"}, folder.path().string());
    EXPECT_EQ(healthy.status, 0) << healthy.out;
    EXPECT_THAT(healthy.out, HasSubstr("[ok]      COM 1 (" + std::string(name) + ")"));

    const auto missing =
        runOrvctl({"doctor", "--port", "/dev/orv-none", "--format", "json"}, folder.path().string());
    EXPECT_EQ(missing.status, 1);
    const auto json = nlohmann::json::parse(missing.out, nullptr, false);
    ASSERT_TRUE(json.is_object() && json["checks"].is_array()) << missing.out;
    std::map<std::string, nlohmann::json> checks;
    for (const auto& check : json["checks"]) checks[check["name"].get<std::string>()] = check;
    ASSERT_TRUE(checks.count("Port /dev/orv-none")) << missing.out;
    EXPECT_EQ(checks["Port /dev/orv-none"]["status"], "failed");
    EXPECT_EQ(checks["Port /dev/orv-none"]["detail"], "no such device");
    EXPECT_TRUE(checks["Port /dev/orv-none"].contains("fix"));
    for (const char* check : {"Data folder", "Settings file", "Parameter database", "Password database",
                              "ModemManager and brltty", "Display"})
        EXPECT_TRUE(std::any_of(checks.begin(), checks.end(), [&](const auto& named) {
            return named.first.rfind(check, 0) == 0;
        })) << check;
    EXPECT_EQ(runOrvctl({"doctor", "--format", "yaml"}, folder.path().string()).status, 2);
    ::close(master);
}

TEST(OrvctlSupportBundle, WritesTheArchiveWithoutThePassword) {
    ProfileHome profile("[GpsDial]\nSerial%20Trace%20File=trace.txt\n");
    TempDir folder;
    folder.write("Orv3.cfg", "[Files]\nParameter Db=postgresql://orv:hunter2@127.0.0.1:1/orv\n");
    folder.write("trace.txt", "# Serial trace, session started 2026-12-08 10:00:00 UTC\n");
    const auto result = runOrvctl({"support-bundle", "-o", "bundle.tar.gz"}, folder.path().string());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.err, HasSubstr("bundle.tar.gz"));
    const auto listing = runProcess("/usr/bin/tar", {"-tzf", folder.file("bundle.tar.gz")});
    for (const char* file : {"version.txt", "doctor.txt", "Orv3.cfg", "profile.conf", "serial-trace.txt",
                             "messages.log", "devices.txt"})
        EXPECT_THAT(listing.out, HasSubstr(std::string("/") + file + "\n")) << file;
    const auto all = runProcess("/usr/bin/tar", {"-xzOf", folder.file("bundle.tar.gz")});
    EXPECT_THAT(all.out, Not(HasSubstr("hunter2")));
    EXPECT_THAT(all.out, HasSubstr("Parameter Db=postgresql://orv:***@127.0.0.1:1/orv"));
    EXPECT_THAT(all.out, HasSubstr("session started 2026-12-08"));
    EXPECT_EQ(runOrvctl({"support-bundle"}, folder.path().string()).status, 2);
}

}  // namespace
}  // namespace orv::test
