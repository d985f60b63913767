/** @file scale_test.cpp The whole-number scale: its choice, game pixels from scaled positions, and the game at scale 2
 * (the AtScaleTwo tests run in their own process with QT_SCALE_FACTOR=2). */
#include "ui/platform/scale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "support/input.h"
#include "support/person.h"
#include "support/program.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/loops.h"

namespace {

TEST(WholeScale, TheLargestThatFitsTheAvailableArea) {
    struct Case {
        QSize available;
        int scale;
    };
    const Case cases[] = {
        {{1920, 1040}, 2},  // a full-HD screen less its panel
        {{1920, 1440}, 3},  // 3x exactly
        {{1919, 1440}, 2},  // a pixel short of 3x in width
        {{2560, 1400}, 2},  // wide enough for 3x, not high enough
        {{3840, 2100}, 3},  // never more than 3
        {{1280, 960}, 2},
        {{1280, 959}, 1},
        {{1024, 768}, 1},
        {{640, 480}, 1},
        {{320, 200}, 1},  // too small even for 1x: 1x all the same
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeScaleFor(c.available, QSize(640, 480)), c.scale) << c.available.width() << "x" << c.available.height();
}

TEST(WholeScale, QtIsHandedTheFactorThatMakesTheScaleWhole) {
    EXPECT_EQ(QtScaleFactorFor(1, 1.0), QByteArray());
    EXPECT_EQ(QtScaleFactorFor(2, 2.0), QByteArray());  // a high-dpi screen already at 2
    EXPECT_EQ(QtScaleFactorFor(2, 1.0), "2");
    EXPECT_EQ(QtScaleFactorFor(3, 2.0), "1.5");
    EXPECT_NEAR(QtScaleFactorFor(2, 1.5).toDouble() * 1.5, 2.0, 1e-8);  // a fractional desktop scale made whole
}

// Every position inside a game pixel's square belongs to that pixel; rounding
// would give the right half of the square to the next pixel.
TEST(GamePixel, PositionsInsideAScaledPixelBelongToIt) {
    EXPECT_EQ(GamePixelAt({10.0, 20.0}), QPoint(10, 20));
    EXPECT_EQ(GamePixelAt({10.5, 20.5}), QPoint(10, 20));
    EXPECT_EQ(GamePixelAt({10.99, 20.67}), QPoint(10, 20));
    EXPECT_EQ(GamePixelAt({-0.5, 0.5}), QPoint(-1, 0));
}

// The program in its scenario editor on the 1100 map, shown at Qt's scale.
struct AtScaleTwo : ::testing::Test {
    QTemporaryDir dir;
    QString oldDir;

    void SetUp() override {
        if (qApp->devicePixelRatio() != 2) GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2 (ctest: window_scale_2)";
        ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir));
        SetModalHook([](QDialog& d) {
            if (auto* startup = qobject_cast<TStartupDlg*>(&d)) ClickButton(startup->Choice(TStartupDlg::IdScenEditor));
            if (qobject_cast<TStartupDlg*>(&d)) SaveScreenshot(MainWin, "scale2_startup", &d);
            PressAnswer(d, IDOK);
        });
        SetFileDialogHook([this](const TFileDialogData&) -> std::optional<QString> { return dir.filePath("1100.SCN"); });
        BuildProgram(3);
        MainWin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
        ASSERT_TRUE(QTest::qWaitFor([] { return CmdsAreValid && MapWn && MapWn->isVisible(); }, 5000));
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    void TearDown() override {
        if (!MainWin) return;
        TakeDownProgram();
        SetModalHook(nullptr);
        SetFileDialogHook(nullptr);
        QDir::setCurrent(oldDir);
    }
};

// The window's picture in device pixels, painted as for the screen, is the
// 1x picture with every game pixel a 2 x 2 square.
TEST_F(AtScaleTwo, TheWindowShowsTheOneTimesPictureUpscaled) {
    const QImage shown = MainWin->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), MainWin->size() * 2);
    QImage oneTimes(MainWin->size(), QImage::Format_RGB32);
    MainWin->render(&oneTimes);
    const QRect game(GameWin->mapTo(MainWin, QPoint(0, 0)), GameWin->size());  // title bar and map
    const QImage expected = oneTimes.copy(game).scaled(game.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage actual = shown.copy(QRect(game.topLeft() * 2, game.size() * 2));
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    QDir().mkpath(TALVERON_SCREENSHOT_DIR);
    shown.save(QStringLiteral(TALVERON_SCREENSHOT_DIR "/scale2_editor.png"));
}

// A press, through the top-level window as the window system's, on the
// device pixel at the lower right of game pixel `pixel` of `widget` (QTest's
// clicks take only whole logical pixels).
void PressLowerRightOf(QWidget* widget, QPoint pixel) {
    QWindow* window = TopWindowOf(widget);
    const QPointF at = QPointF(widget->mapTo(widget->window(), pixel)) + QPointF(0.5, 0.5);  // (2x + 1, 2y + 1)
    const QPointF global = window->mapToGlobal(at);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;  // not a double click
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        ++QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

// A press at the centre of an area's scaled pixel, the device pixel at the
// lower right of its 2 x 2 square, selects that area: at the pixel nearest
// each area's middle, and at one on its lower right edge, where the pixel
// diagonally below is not the area's, so rounding would miss it. Qt picks
// the widget under a press by its rounded position, so on the map's last
// row and column the lower right device pixel belongs to the widget beyond:
// those edges are not tried.
TEST_F(AtScaleTwo, AClickInsideAScaledAreaSelectsIt) {
    auto press = [&](QPoint pixel) {
        delete BaseAWn;  // so a press that misses shows no area at all
        PressLowerRightOf(MapWn, pixel);
        return BaseAWn ? int(BaseAWn->Area) : 0;
    };
    int edges = 0;
    for (int16_t area = 1; area <= NumAreas; ++area) {
        const AreaRecord& r = Areas[area];
        const QPoint middle((r.MaskRect[0] + r.MaskRect[2]) / 2, (r.MaskRect[1] + r.MaskRect[3]) / 2);
        QPoint centre(-1, -1), edge(-1, -1);
        int best = 1 << 30;
        for (int y = r.MaskRect[1]; y <= r.MaskRect[3]; ++y)
            for (int x = r.MaskRect[0]; x <= r.MaskRect[2]; ++x) {
                if (FindArea({x, y}) != area) continue;
                const int d = (x - middle.x()) * (x - middle.x()) + (y - middle.y()) * (y - middle.y());
                if (d < best) {
                    best = d;
                    centre = {x, y};
                }
                const bool lastOfTheMap = x + 1 >= MapWn->width() || y + 1 >= MapWn->height();
                if (FindArea({x + 1, y + 1}) != area && !lastOfTheMap) edge = {x, y};
            }
        ASSERT_NE(centre, QPoint(-1, -1)) << area;
        EXPECT_EQ(press(centre), area);
        if (edge != QPoint(-1, -1)) {
            ++edges;
            EXPECT_EQ(press(edge), area) << "lower right edge of " << area;
        }
    }
    EXPECT_GT(edges, 0);
}

// A captured wait takes the game pixel under the press in the same way.
TEST_F(AtScaleTwo, ACapturedWaitTakesTheScaledPixelUnderThePress) {
    std::vector<QPoint> presses;
    QTimer::singleShot(0, [] { PressLowerRightOf(MapWn, QPoint(300, 200)); });
    RunCapturedMouse(
        MapWn,
        [&](QPoint p) {
            presses.push_back(p);
            return true;
        },
        [] { return false; });
    EXPECT_EQ(presses, std::vector<QPoint>{QPoint(300, 200)});
}

// Message boxes and dialogs are drawn at the same scale as the game.
TEST_F(AtScaleTwo, MessageBoxesScaleAlike) {
    QSize logical, device;
    SetModalHook([&](QDialog& d) {
        logical = d.size();
        device = d.grab().toImage().size();
        EXPECT_EQ(d.windowHandle() ? d.windowHandle()->devicePixelRatio() : 0.0, 2.0);
        SaveScreenshot(MainWin, "scale2_message_box", &d);
        PressAnswer(d, IDOK);
    });
    MessageBox(MainWin, "Every pixel sharp.", "Talveron", MB_OK);
    EXPECT_EQ(device, logical * 2);
}

}  // namespace
