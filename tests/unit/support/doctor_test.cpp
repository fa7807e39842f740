// The computer check on real things: pseudo-terminals held by a real child
// process, a folder another user may not write, a database server that is not
// there, database files with and without their tables.

#include "support/doctor.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/memory_profile.h"
#include "db/engine.h"
#include "device/com_settings.h"
#include "temp_dir.h"

namespace orv {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A pseudo-terminal whose slave side is a serial port to check.
struct Pty {
    int master = -1;
    int slave = -1;
    std::string path;
    Pty() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) path = name;
        ::close(slave);  // nobody holds the port
    }
    ~Pty() { ::close(master); }
};

// A child process that opens the path and holds it until the test lets it go.
class Holder {
public:
    explicit Holder(const std::string& path) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        pid = ::fork();
        if (pid == 0) {
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
            const char opened = fd >= 0 ? 1 : 0;
            (void)!::write(ready[1], &opened, 1);
            char ignored;
            (void)!::read(release[0], &ignored, 1);  // until the test closes its end
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char opened = 0;
        EXPECT_EQ(::read(ready[0], &opened, 1), 1);
        EXPECT_EQ(opened, 1);
        ::close(ready[0]);
    }
    ~Holder() {
        ::close(release[1]);
        ::waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;

private:
    int release[2] = {-1, -1};
};

TEST(DoctorPorts, MissingPortFailsWhenInUseAndWarnsForAnIdleSlot) {
    const DoctorCheck used = checkPort({"/dev/orv-no-such-port", -1, true});
    EXPECT_EQ(used.status, CheckStatus::Failed);
    EXPECT_EQ(used.name, "Port /dev/orv-no-such-port");
    EXPECT_EQ(used.detail, "no such device");
    EXPECT_THAT(used.fix, HasSubstr("COM Port Parameters"));

    const DoctorCheck idle = checkPort({"/dev/orv-no-such-port", 1, false});
    EXPECT_EQ(idle.status, CheckStatus::Warning);
    EXPECT_EQ(idle.name, "COM 2 (/dev/orv-no-such-port)");
}

TEST(DoctorPorts, FreeTerminalIsOkAndOtherFilesAreNoTerminal) {
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    EXPECT_EQ(checkPort({pty.path, 0, true}).status, CheckStatus::Ok);

    const DoctorCheck null = checkPort({"/dev/null", -1, true});
    EXPECT_EQ(null.status, CheckStatus::Failed);
    EXPECT_THAT(null.detail, HasSubstr("not a terminal"));
    test::TempDir dir;
    EXPECT_THAT(checkPort({dir.write("plain", "x"), -1, true}).detail, HasSubstr("not a terminal"));
}

TEST(DoctorPorts, PortHeldByAnotherProcessNamesItsPid) {
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    // Through a link, as the collar emulator offers its terminal.
    test::TempDir dir;
    const std::string link = dir.file("collar");
    std::filesystem::create_symlink(pty.path, link);
    Holder holder(pty.path);
    const DoctorCheck check = checkPort({link, -1, true});
    EXPECT_EQ(check.status, CheckStatus::Failed);
    EXPECT_THAT(check.detail, HasSubstr("(PID " + std::to_string(holder.pid) + ")"));
    EXPECT_THAT(check.fix, HasSubstr("kill " + std::to_string(holder.pid)));
}

TEST(DoctorPorts, ProfileSlotsComeFirstWithTheSlotInUseMarked) {
    MemoryProfile profile;
    profile.writeText(kComSection, deviceKeyFor(2), "/dev/ttyACM7");
    profile.writeInt(kComSection, "Comm Port", 2);
    const std::vector<PortToCheck> ports = portsToCheck(profile, {"/tmp/collar"});
    ASSERT_EQ(ports.size(), 5u);
    EXPECT_EQ(ports[0].path, "/dev/ttyUSB0");
    EXPECT_FALSE(ports[0].inUse);
    EXPECT_EQ(ports[2].path, "/dev/ttyACM7");
    EXPECT_TRUE(ports[2].inUse);
    EXPECT_EQ(ports[4].slot, -1);
    EXPECT_TRUE(ports[4].inUse);
}

// The check runs in a child as an unprivileged user, so the folder's mode is
// what decides, also when the tests run as root.
CheckStatus folderStatusAsNobody(const std::string& folder, std::string& detail) {
    int channel[2];
    if (::pipe(channel) != 0) return CheckStatus::Ok;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(2);
        const DoctorCheck check = checkDataFolder(folder);
        const std::string out = std::to_string(static_cast<int>(check.status)) + check.detail;
        (void)!::write(channel[1], out.data(), out.size());
        _exit(0);
    }
    ::close(channel[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (out.empty()) return CheckStatus::Ok;
    detail = out.substr(1);
    return static_cast<CheckStatus>(out[0] - '0');
}

TEST(DoctorFolder, FolderThatIsNotWritableFails) {
    test::TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const std::string folder = dir.file("data");
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0555);
    std::string detail;
    EXPECT_EQ(folderStatusAsNobody(folder, detail), CheckStatus::Failed);
    EXPECT_THAT(detail, HasSubstr("cannot write in it"));

    ::chmod(folder.c_str(), 0777);
    EXPECT_EQ(folderStatusAsNobody(folder, detail), CheckStatus::Ok);
    EXPECT_EQ(checkDataFolder(dir.file("absent")).detail, "does not exist");
}

TEST(DoctorFolder, SettingsThatFallBackToDefaultsAreNamed) {
    test::TempDir dir;
    EXPECT_EQ(checkSettingsFile(dir.file("Orv3.cfg")).status, CheckStatus::Warning);
    const std::string file =
        dir.write("Orv3.cfg",
                  "[Files]\nParameter Db=Orv3.mdb\nPassword Db=PWord.mdb\nDefault Dir=/tmp\n"
                  "[Startup]\nLogin=0\n");
    const DoctorCheck check = checkSettingsFile(file);
    EXPECT_EQ(check.status, CheckStatus::Warning);
    EXPECT_THAT(check.detail, HasSubstr("[Files] Archive Path, [Firmware Version] Current Fw Ver"));
    EXPECT_THAT(check.detail, Not(HasSubstr("Parameter Db")));
}

TEST(DoctorDatabase, ServerThatIsDownFailsWithoutShowingThePassword) {
    const DoctorCheck check = checkDatabase("Parameter database", "Parameter Db",
                                            "postgresql://orv:hunter2@127.0.0.1:1/orv", {"GenParmsTbl"});
    EXPECT_EQ(check.status, CheckStatus::Failed);
    EXPECT_THAT(check.detail, HasSubstr("cannot be opened"));
    EXPECT_THAT(check.fix, HasSubstr("[Files] \"Parameter Db\""));
    EXPECT_THAT(check.name, HasSubstr("***"));
    for (const std::string& text : {check.name, check.detail, check.fix})
        EXPECT_THAT(text, Not(HasSubstr("hunter2")));
}

TEST(DoctorDatabase, FileWithAndWithoutItsTables) {
    test::TempDir dir;
    const std::string path = dir.file("Orv3.mdb");
    EXPECT_EQ(checkDatabase("Parameter database", "Parameter Db", path, {"GenParmsTbl"}).status,
              CheckStatus::Warning);
    EngineError error;
    auto created = sqliteEngine().create(path, error);
    ASSERT_TRUE(created);
    ASSERT_EQ(executeStatement(*created, "CREATE TABLE \"GenParmsTbl\" (\"JobNumber\" TEXT)"), 0);
    created.reset();
    ASSERT_EQ(sqliteEngine().publish(path, error), 0);
    EXPECT_EQ(checkDatabase("Parameter database", "Parameter Db", path, {"GenParmsTbl"}).status,
              CheckStatus::Ok);
    const DoctorCheck partial =
        checkDatabase("Parameter database", "Parameter Db", path, {"GenParmsTbl", "SeasParmsTbl"});
    EXPECT_EQ(partial.status, CheckStatus::Warning);
    EXPECT_THAT(partial.detail, HasSubstr("SeasParmsTbl are missing"));
}

TEST(DoctorDisplay, PluginForTheSessionDecides) {
    DisplayFacts none;
    EXPECT_EQ(checkDisplay(none).status, CheckStatus::Warning);

    DisplayFacts x11;
    x11.display = ":0";
    x11.plugins = {"offscreen", "minimal"};
    const DoctorCheck missing = checkDisplay(x11);
    EXPECT_EQ(missing.status, CheckStatus::Failed);
    EXPECT_THAT(missing.fix, HasSubstr("qt6-qpa-plugins"));

    DisplayFacts wayland = x11;
    wayland.waylandDisplay = "wayland-0";
    wayland.plugins = {"xcb"};
    EXPECT_EQ(checkDisplay(wayland).status, CheckStatus::Ok);  // falls back to X beside it

    DisplayFacts offscreen;
    offscreen.qpaPlatform = "offscreen";
    offscreen.plugins = {"offscreen"};
    EXPECT_EQ(checkDisplay(offscreen).status, CheckStatus::Ok);
}

TEST(DoctorReport, TextCountsAndExitRule) {
    const std::vector<DoctorCheck> checks = {{"A", CheckStatus::Ok, "fine", ""},
                                             {"B", CheckStatus::Warning, "hm", "do this"}};
    EXPECT_FALSE(anyFailed(checks));
    const std::string text = doctorText(checks);
    EXPECT_THAT(text, HasSubstr("[warning] B: hm\n          fix: do this\n"));
    EXPECT_THAT(text, HasSubstr("0 failed, 1 warning\n"));
    EXPECT_TRUE(anyFailed({{"C", CheckStatus::Failed, "", ""}}));
}

}  // namespace
}  // namespace orv
