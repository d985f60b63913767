/** @file screenshot.h Saving pictures of the windows a test drives, for people to look at. */
#pragma once

#include <QString>

class QRect;
class QWidget;

// Saves the window as <name>.png in the build's screenshot folder; with a
// dialog, draws the dialog over the window where it stands on screen.
void SaveScreenshot(QWidget* window, const QString& name, QWidget* dialog = nullptr);

// Saves a part of the window, each pixel `zoom` times larger, to judge small shapes by.
void SaveZoomedScreenshot(QWidget* window, const QRect& part, int zoom, const QString& name);
