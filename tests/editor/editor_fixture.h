/** @file editor_fixture.h The program started in the scenario editor on the committed 1100 scenario. */
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>

class QDialog;
class QScrollBar;
class QWidget;

// The editor on a copy of 1100.SCN in a folder of its own, its main window
// shown. Dialogs go to onDialog, which must answer them; without one a
// message box is written down in `boxes` ("caption: text") and answered
// with a click on boxAnswer, any other dialog fails the test. Click and
// ClickArea press through the top-level window, as a person does.
class EditorOf1100 : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Path(const QString& name) const { return dir.filePath(name); }

    static void Click(QWidget* window, QPoint point);
    static void ClickArea(int16_t area);
    // The middle of box i of a two-column command menu.
    static QPoint Box(int i);
    // The colour of a window's pixel, 0x00BBGGRR.
    static uint32_t Painted(QWidget* window, QPoint point);

    // Areas of the scenario for a test: the first that satisfies `fits`, 0 when none.
    static int16_t FindArea(const std::function<bool(int16_t)>& fits);

    QTemporaryDir dir;
    QString oldDir;
    QString savePath;  ///< the save dialog's answer
    QString openPath;  ///< the scenario open dialog's answer
    std::function<void(QDialog&)> onDialog;
    QStringList boxes;
    int boxAnswer = 1;      // IDOK
    int startChoice = 103;  // the start-up dialog's "Scenario Editor"

private:
    void Answer(QDialog& d);
};

// Presses a scroll bar's thumb through the window and drags it to the bar's
// far end (or its start), holding the button; gives the point, in the
// window, to let go at.
QPoint DragThumbTo(QScrollBar* bar, bool far);
// Sets a bar as a person does with the mouse: drags the thumb to the nearer
// end, then clicks the arrow towards `value` until it is reached.
void SetBarTo(QScrollBar* bar, int value);
