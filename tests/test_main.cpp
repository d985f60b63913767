/** @file test_main.cpp Runs the tests headless with an application object, instant pacing and a fixed seed. */
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/platform/dialogs.h"
#include "ui/platform/pacing.h"
#include "ui/platform/random.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetPacing(Pacing::Instant);
    SeedRandom(1);
    ::testing::InitGoogleTest(&argc, argv);
    SetFallbackModalHook([](QDialog& dialog) {
        ADD_FAILURE() << "unanswered dialog: " << dialog.windowTitle().toStdString() << " "
                      << MessageBoxText(dialog).toStdString();
        AnswerDialog(dialog, IDCANCEL);
    });
    return RUN_ALL_TESTS();
}
