/** @file timedmessages.h Recording the timed messages a test meets. */
#pragma once

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "app/tlutils.h"

// Writes down the text of every timed message that opens while it lives.
class TimedMessages : public QObject {
public:
    TimedMessages() { qApp->installEventFilter(this); }
    ~TimedMessages() override { qApp->removeEventFilter(this); }
    std::vector<std::string> texts;
    bool Shown(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* message = qobject_cast<TTempMsgDlg*>(watched))
                texts.push_back(message->Panel()->Text().toStdString());
        return false;
    }
};
