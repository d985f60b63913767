/** @file language_test.cpp A round of 1100 played in each language saves the same bytes. */
#include "app/language.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/talveron.h"
#include "ops/armymtnc.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/requesters.h"
#include "ui/cmdmenu.h"
#include "ui/platform/menubar.h"
#include "ui/platform/translate.h"

namespace {

constexpr short France = 2, Castile = 4;

struct LanguageOf1100 : NewGameOf1100 {
    LanguageOf1100() : NewGameOf1100(std::vector<short>{France, Castile}, 7) {}
    QString before = CurrentLanguage();
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
    void TearDown() override {
        NewGameOf1100::TearDown();
        UseLanguage(before);
    }
};

// The language only changes what is shown: the same seed and the same presses
// play round 1 to the same save in English, German and French, with the same
// questions asked.
TEST_F(LanguageOf1100, ARoundSavesTheSameInEveryLanguage) {
    const QStringList languages = {"en", "de", "fr"};
    std::vector<QByteArray> saves;
    std::vector<int> questions;
    for (const QString& language : languages) {
        if (!saves.empty()) {  // a fresh program on the same seed
            LanguageOf1100::TearDown();
            QDir(dir.path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dir.path()));
            LanguageOf1100::SetUp();
        }
        boxes.clear();
        ASSERT_TRUE(UseLanguage(language));
        KeepNamesAsTheyAre();
        PlayRound([] {
            if (Empires[ActiveEmp].IsComputer) return;
            if (MtncCmd) ClickAt(MtncMenu, QPoint(10, 2 + TCmdMenu::RowPitch * TMtncMenu::RowEnd + 5));
            ASSERT_TRUE(ClickMenuItem(AppMenu->Bar(), AppMenu->Action(IdEndTurn)));
        });
        QFile file(dir.filePath("game.TL"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
        saves.push_back(file.readAll());
        questions.push_back(int(boxes.size()));
    }
    ASSERT_FALSE(saves[0].isEmpty());
    for (size_t i = 1; i < saves.size(); ++i) {
        EXPECT_EQ(saves[i], saves[0]) << languages[int(i)].toStdString();
        EXPECT_EQ(questions[i], questions[0]) << languages[int(i)].toStdString();
    }
}

}  // namespace
