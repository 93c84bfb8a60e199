// Test runner for the windows: a QApplication on the offscreen platform, with
// the staged design fonts, so layouts match the program's.

#include "platform/ui/fonts.h"
#include "support/program_folder.h"
#include "support/ui/modal.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// A modal action that never found its window must not act in a later test.
class DropModalActions : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& info) override {
        if (cancelModalActions()) {
            std::cerr << info.test_suite_name() << "." << info.name()
                      << ": a modal action was left waiting and dropped\n";
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    platform::registerFonts(ProgramFolder::stageDir());
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DropModalActions);
    return RUN_ALL_TESTS();
}
