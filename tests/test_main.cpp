/** @file test_main.cpp Runs the tests headless with an application object, instant pacing and a fixed seed. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/playersettings.h"
#include "ops/opcmd.h"
#include "support/requesters.h"
#include "support/textfit.h"
#include "ui/areawn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/fontsetup.h"
#include "ui/platform/gamestyle.h"
#include "ui/platform/loops.h"
#include "ui/platform/pacing.h"
#include "ui/platform/random.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UseGameFontConfiguration();
    QApplication app(argc, argv);
    UseGameStyle();
    SetPacing(Pacing::Instant);
    // The player's settings the tests change go to a folder of their own.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    SeedRandom(1);
    // The player's windows at a turn's start are off unless a test asks for them.
    KeepPlayerSettingsInMemory(false, false);
    ::testing::InitGoogleTest(&argc, argv);
    // The suite's windows in another language (the smoke tests of each
    // language, tests/ui/language_fit.cpp).
    if (qEnvironmentVariableIsSet("TALVERON_TEST_LANG")) UseTestLanguage(qEnvironmentVariable("TALVERON_TEST_LANG"));
    SetFallbackModalHook([](QDialog& dialog) {
        ADD_FAILURE() << "unanswered dialog: " << dialog.windowTitle().toStdString() << " "
                      << MessageBoxText(dialog).toStdString();
        AnswerDialog(dialog, IDCANCEL);
    });
    // An area of a person's attacked while nobody answers for them (a minor
    // power's attack at the start of a round): no defence. Any other wait
    // nobody answers fails the test and ends.
    SetFallbackCapturedWaitHook([](QWidget* window) {
        auto* area = qobject_cast<TAreaWn*>(window);
        if (area && area->ReqKind == ReqKindGold && area->ReqEnabled[ReqCancel]) {
            // Its Cancel, as a person clicks it; a press lost on the way fails.
            if (PressReaches(area, [&] { PressReqAnswer(area, ReqCancel); })) return;
            ADD_FAILURE() << "the press on Cancel never reached the area window";
            AbandonCapturedWait();
            return;
        }
        ADD_FAILURE() << "unanswered wait on " << window->metaObject()->className();
        AbandonCapturedWait();
    });
    return RUN_ALL_TESTS();
}
