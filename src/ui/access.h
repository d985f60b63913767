/** @file access.h The game's own drawn windows described to a screen reader through Qt's accessibility. */
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QObject;

// Hands Qt the descriptions of the title bar, the map (its cursor's area and
// message panel), the command menus and their boxes, and the area windows
// with their requesters' choices; once per program.
void InstallGameAccessibility();

// What each window says, in words (also for tests).
QString TitleBarText(int e);
QString AreaText(int16_t area);
QString RequesterChoiceName(int16_t kind, int16_t choice, const QString& yesText);

// The panel's lines just drawn: the map tells a screen reader they appeared.
void AnnouncePanel(QObject* map, const QStringList& lines);
// A window's words changed (the cursor's area, a requester offered, the
// title bar's empire or gold): read them out.
void AnnounceChange(QObject* window);
