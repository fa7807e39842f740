// The support bundle read back with the system's tar: what it holds, and that
// no password gets into it.

#include "support/support_bundle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/message_log.h"
#include "app/run_log.h"
#include "db/parameter_db.h"
#include "model/record.h"
#include "run_process.h"
#include "scripted_presenter.h"
#include "temp_dir.h"

namespace orv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

std::string traceSession(int n) {
    return std::string("# Serial trace, session started 2026-12-0") + std::to_string(n) +
           " 10:00:00 UTC\n        0 ms  /dev/ttyUSB0  TX  <SOH>T<EOT>\n";
}

TEST(SupportBundle, HoldsWhatIsListedAndNoPassword) {
    test::TempDir data;
    data.write("Orv3.cfg",
               "[Files]\nParameter Db=Orv3.mdb\nPassword Db=PWord.mdb\n"
               "Parameter Db1=postgresql://orv:hunter2@dbhost/orv\n");
    data.write("PWord.mdb", "the password database: pwsecret");
    data.write("profile.conf", "[GpsDial]\nCOM%201%20Device=postgres://ana:swordfish@h/x?sslmode=require\n");
    std::string trace;
    for (int n = 1; n <= 5; ++n) trace += traceSession(n);
    data.write("trace.txt", trace);
    const std::string logPath = startRunLog(data.path().string());
    {
        MessageLog log;
        log.logPath = logPath;
        log.error("%s", "No answer from the collar.");
    }
    {
        test::ScriptedPresenter presenter;
        presenter.defaultQuestionAnswer = kAnswerYes;  // create the new file
        MessageLog log(&presenter);
        ParameterRecord record;
        resetRecord(record);
        ParameterDb db(log, record);
        db.setCurrentPath(data.file("Orv3.mdb"));
        ASSERT_EQ(db.saveDevice("J1", "7", "Working"), DbResult::Ok);
    }

    BundleSources sources;
    sources.version = "Orv 3.7.4 (build abc1234)";
    sources.doctorReport = "[ok]      Display: fine\n";
    sources.dataFolder = data.path().string();
    sources.profileFile = data.file("profile.conf");
    sources.traceFile = "trace.txt";  // as the profile names it: in the data folder
    const std::string bundle = data.file("support.tar.gz");
    ASSERT_EQ(writeSupportBundle(bundle, sources), "");

    test::TempDir out;
    ASSERT_EQ(test::runProcess("/usr/bin/tar", {"-xzf", bundle, "-C", out.path().string()}).status, 0);
    const std::vector<std::string> folders = out.entries();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_THAT(folders[0], HasSubstr("orv-support-"));
    const std::filesystem::path root = out.path() / folders[0];
    auto read = [&](const std::string& name) { return out.read((root / name).string()); };
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ElementsAre("Orv3.cfg", "devices.txt", "doctor.txt", "messages.log", "profile.conf",
                                   "serial-trace.txt", "version.txt"));

    EXPECT_EQ(read("version.txt"), "Orv 3.7.4 (build abc1234)\n");
    EXPECT_EQ(read("doctor.txt"), sources.doctorReport);
    EXPECT_THAT(read("Orv3.cfg"), HasSubstr("Parameter Db1=postgresql://orv:***@dbhost/orv"));
    EXPECT_THAT(read("profile.conf"), HasSubstr("postgres://ana:***@h/x?sslmode=require"));
    EXPECT_THAT(read("messages.log"), HasSubstr("No answer from the collar."));
    EXPECT_EQ(read("devices.txt"), "Default\tDefault\tWorking\nJ1\t7\tWorking\n");
    EXPECT_EQ(read("serial-trace.txt"), traceSession(3) + traceSession(4) + traceSession(5));
    for (const std::string& name : names) {
        const std::string content = read(name);
        EXPECT_THAT(content, Not(HasSubstr("hunter2"))) << name;
        EXPECT_THAT(content, Not(HasSubstr("swordfish"))) << name;
        EXPECT_THAT(content, Not(HasSubstr("pwsecret"))) << name;
    }
}

TEST(SupportBundle, MissingPiecesAreNotedAndAnUnwritableTargetFails) {
    test::TempDir data;
    BundleSources sources;
    sources.dataFolder = data.path().string();
    EXPECT_EQ(writeSupportBundle(data.file("b.tar.gz"), sources), "");
    EXPECT_NE(writeSupportBundle(data.file("no/such/folder/b.tar.gz"), sources), "");
}

TEST(SupportBundle, RunLogKeepsThePreviousRunOnce) {
    test::TempDir data;
    const std::string first = startRunLog(data.path().string());
    data.write(kRunLogFile, "run 1");
    EXPECT_EQ(startRunLog(data.path().string()), first);
    data.write(kRunLogFile, "run 2");
    startRunLog(data.path().string());
    EXPECT_EQ(data.read(kPreviousRunLogFile), "run 2");
    EXPECT_FALSE(std::filesystem::exists(first));
}

}  // namespace
}  // namespace orv
